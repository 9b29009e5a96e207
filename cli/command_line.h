#pragma once
#include <span>
#include <string>

#include "cli/command.h"

namespace hohmodar::cli {

// Runs the command line (the arguments after the program's name) and returns the exit status:
// 0 done, 1 the command failed, 2 a usage error, told in one line on the error stream.
int RunCommandLine(std::span<const std::string> args, const CommandContext& context);

} // namespace hohmodar::cli
