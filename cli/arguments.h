#pragma once
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace hohmodar::cli {

// One option a command accepts. An option with a value name takes a value: "--data DIR",
// "--data=DIR", "-n 5" or "-n5"; the value is taken as it stands, so "-n -5" works.
struct OptionSpec {
    std::string_view name;      // "--data"
    std::string_view shortName; // "-n", or empty
    std::string_view valueName; // "DIR"; empty for a switch
    std::string_view help;
};

// The options given, each under its long name; an option given twice keeps its last value.
class ParsedOptions {
public:
    void Set(std::string_view name, std::string value) { values_[std::string(name)] = std::move(value); }
    bool Has(std::string_view name) const { return values_.find(name) != values_.end(); }
    std::optional<std::string> Value(std::string_view name) const;

    // The arguments that are no options, in order, for a command that takes operands.
    void AddOperand(std::string operand) { operands_.push_back(std::move(operand)); }
    const std::vector<std::string>& Operands() const { return operands_; }

private:
    std::map<std::string, std::string, std::less<>> values_;
    std::vector<std::string> operands_;
};

// Raises UsageError for an unknown option, a missing value, a value given to a switch, or, unless the
// command takes operands, any argument that is not an option. "--" ends the options: every argument
// after it is an operand.
ParsedOptions ParseOptions(std::span<const OptionSpec> specs, std::span<const std::string> args,
                           bool takesOperands = false);

} // namespace hohmodar::cli
