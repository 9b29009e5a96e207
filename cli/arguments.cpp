/*
 * Parses a subcommand's arguments against its option specs: a long option matches by its full name
 * with an optional =value, a short one by its first two characters with any rest as an attached
 * value, and otherwise the value comes from the next argument. Other words become operands only
 * when the command takes them, and everything after "--" is an operand. Unknown options, values
 * given to flags, missing values and unwanted operands throw UsageError.
 */
#include "cli/arguments.h"

#include "cli/usage_error.h"

namespace hohmodar::cli {
namespace {

const OptionSpec* FindLong(std::span<const OptionSpec> specs, std::string_view name)
{
    for (const OptionSpec& option : specs)
        if (option.name == name)
            return &option;
    return nullptr;
}

// Specs without a short name are skipped, so they can only be given in long form.
const OptionSpec* FindShort(std::span<const OptionSpec> specs, std::string_view name)
{
    for (const OptionSpec& option : specs)
        if (!option.shortName.empty() && option.shortName == name)
            return &option;
    return nullptr;
}

std::string Quoted(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

} // namespace

std::optional<std::string> ParsedOptions::Value(std::string_view name) const
{
    const auto found = values_.find(name);
    if (found == values_.end())
        return std::nullopt;
    return found->second;
}

ParsedOptions ParseOptions(std::span<const OptionSpec> specs, std::span<const std::string> args, bool takesOperands)
{
    ParsedOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--") {
            // What follows is operands, whatever it looks like: a file named "-n", say.
            for (const std::string& operand : args.subspan(i + 1)) {
                if (!takesOperands)
                    throw UsageError("unexpected argument " + Quoted(operand));
                options.AddOperand(operand);
            }
            break;
        }
        const OptionSpec* option = nullptr;
        std::optional<std::string> attached; // a value written into the same argument
        if (arg.starts_with("--")) {
            const std::size_t equals = arg.find('=');
            // With no '=' the substring is the whole argument; "--seed=5" looks up "--seed" and
            // attaches "5".
            option = FindLong(specs, arg.substr(0, equals));
            if (option && equals != std::string_view::npos)
                attached = std::string(arg.substr(equals + 1));
        } else if (arg.size() >= 2 && arg[0] == '-') {
            // "-n5" matches "-n" and attaches "5"; a lone "-" is too short and is treated as an
            // operand or rejected.
            option = FindShort(specs, arg.substr(0, 2));
            if (option && arg.size() > 2)
                attached = std::string(arg.substr(2));
        } else if (takesOperands) {
            options.AddOperand(std::string(arg));
            continue;
        } else {
            throw UsageError("unexpected argument " + Quoted(arg));
        }
        if (!option)
            throw UsageError("unknown option " + Quoted(arg));

        if (option->valueName.empty()) {
            if (attached)
                throw UsageError("option " + std::string(option->name) + " takes no value");
            // A flag is stored with an empty value, so Value returns "" for it rather than
            // nullopt.
            options.Set(option->name, "");
        } else if (attached) {
            options.Set(option->name, *attached);
        } else if (i + 1 < args.size()) {
            // The next argument is taken as the value even when it starts with '-', as in "-n -3",
            // and ++i keeps it from being parsed again.
            options.Set(option->name, args[++i]);
        } else {
            throw UsageError("option " + std::string(arg) + " needs a value (" + std::string(option->valueName) + ")");
        }
    }
    return options;
}

} // namespace hohmodar::cli
