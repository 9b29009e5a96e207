#pragma once
#include <cstdio>
#include <filesystem>
#include <span>
#include <string_view>

#include "cli/arguments.h"
#include "core/environment.h"

namespace hohmodar::cli {

// What every command gets besides its options.
struct CommandContext {
    std::filesystem::path executableFolder; // where the lookups of data packs and modules start
    std::FILE* out = stdout;
    std::FILE* err = stderr;
    bool outIsTerminal = false;
    bool errIsTerminal = false;
    EnvironmentLookup environment = ProcessEnvironment;
};

// One subcommand: its name, a line of help, the options it accepts and the routine that runs it
// with the options given. The routine reads its option values before it starts (so a usage error
// leaves nothing half done) and returns the exit status.
struct Command {
    std::string_view name;
    std::string_view summary;
    std::span<const OptionSpec> options;
    int (*run)(const ParsedOptions& options, const CommandContext& context);
    // The operands' name for the help, such as "FILE..."; a command without it takes no operands.
    std::string_view operands = {};
};

// Every subcommand, in the order the help lists them.
std::span<const Command> Commands();

} // namespace hohmodar::cli
