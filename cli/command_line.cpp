/*
 * Turns the arguments after the program's name into one run. The first argument picks the general
 * help, the version or a command by name; the rest are parsed against that command's options
 * before its routine runs. A usage error or output error thrown anywhere below is caught here and
 * becomes one line on the error stream, with exit status 2 or 1.
 */
#include "cli/command_line.h"

#include <string_view>

#include "build_settings.h"
#include "cli/arguments.h"
#include "cli/help.h"
#include "cli/output.h"
#include "cli/usage_error.h"

namespace hohmodar::cli {
namespace {

bool IsHelp(std::string_view arg)
{
    return arg == "--help" || arg == "-h";
}

const Command* FindCommand(std::string_view name)
{
    for (const Command& command : Commands())
        if (command.name == name)
            return &command;
    return nullptr;
}

int Dispatch(std::span<const std::string> args, const CommandContext& context)
{
    if (args.empty())
        throw UsageError("no command given");
    if (IsHelp(args[0])) {
        WriteOut(context.out, HelpText());
        return 0;
    }
    if (args[0] == "--version") {
        WriteOut(context.out, std::string("hohmodar-cli ") + build::kVersion + "\n");
        return 0;
    }
    const Command* command = FindCommand(args[0]);
    // A first argument starting with '-' is reported as an option, so "--verbose" reads "unknown
    // option" rather than "unknown command".
    if (!command)
        throw UsageError((args[0].starts_with('-') ? "unknown option \"" : "unknown command \"") + args[0] + "\"");
    const std::span<const std::string> rest = args.subspan(1);
    // A help flag anywhere before "--" wins over parsing, so "day --bogus --help" prints the day
    // help instead of failing on the unknown option. A "--help" after "--" is left as an operand.
    for (const std::string& arg : rest) {
        if (arg == "--")
            break;
        if (IsHelp(arg)) {
            WriteOut(context.out, CommandHelpText(*command));
            return 0;
        }
    }
    return command->run(ParseOptions(command->options, rest, !command->operands.empty()), context);
}

} // namespace

int RunCommandLine(std::span<const std::string> args, const CommandContext& context)
{
    try {
        return Dispatch(args, context);
    } catch (const UsageError& e) {
        WriteErr(context.err, std::string("hohmodar-cli: ") + e.what() + " (see hohmodar-cli --help)\n");
        return 2;
    } catch (const OutputError& e) {
        WriteErr(context.err, std::string("hohmodar-cli: ") + e.what() + "\n");
        return 1;
    }
}

} // namespace hohmodar::cli
