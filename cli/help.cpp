/*
 * Builds the help text from the command table. Each command gets a synopsis that lists every
 * option in brackets, and aligned option lines with their help. The full help lists every synopsis
 * first, then each command's summary and options. A single command's help shows only its synopsis,
 * summary and option lines.
 */
#include "cli/help.h"

#include <algorithm>

namespace hohmodar::cli {
namespace {

constexpr std::string_view kProgram = "hohmodar-cli";

std::string Synopsis(const Command& command)
{
    std::string line = std::string(kProgram) + " " + std::string(command.name);
    for (const OptionSpec& option : command.options) {
        line += " [";
        line += option.name;
        if (!option.valueName.empty()) {
            line += ' ';
            line += option.valueName;
        }
        line += ']';
    }
    if (!command.operands.empty())
        line += " " + std::string(command.operands);
    return line + "\n";
}

std::string OptionLines(const Command& command)
{
    std::size_t width = 0;
    for (const OptionSpec& option : command.options)
        width = std::max(width, option.name.size() + 1 + option.valueName.size());
    std::string lines;
    for (const OptionSpec& option : command.options) {
        std::string left = std::string(option.name);
        if (!option.valueName.empty())
            left += " " + std::string(option.valueName);
        // Padding to the common width makes every help text start in one column. It never
        // truncates, because width is the maximum over the same options.
        left.resize(width, ' ');
        lines += "    " + left + "  " + std::string(option.help) + "\n";
    }
    return lines;
}

} // namespace

std::string CommandHelpText(const Command& command)
{
    return "Usage: " + Synopsis(command) + "  " + std::string(command.summary) + "\n" + OptionLines(command);
}

std::string HelpText()
{
    std::string text = "Usage:\n";
    for (const Command& command : Commands())
        text += "  " + Synopsis(command);
    text += "  " + std::string(kProgram) + " --help | --version\n\nCommands:\n";
    for (const Command& command : Commands())
        text += "  " + std::string(command.name) + ": " + std::string(command.summary) + "\n" + OptionLines(command);
    text += "\n\"--\" ends the options: what follows is operands.\n";
    text += "Exit status: 0 done; 1 the command failed (its message on the error stream); 2 a usage error.\n";
    return text;
}

} // namespace hohmodar::cli
