#pragma once
#include <string>

#include "cli/command.h"

namespace hohmodar::cli {

// The help for every command, or for one.
std::string HelpText();
std::string CommandHelpText(const Command& command);

} // namespace hohmodar::cli
