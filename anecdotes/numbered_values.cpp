#include "anecdotes/numbered_values.h"

#include <optional>

namespace hohmodar {
namespace {

// The number whose plain decimal text the name is. Digits have no letter case, so comparing
// without regard to it leaves only this exact form: no sign, no blanks, no leading zero.
std::optional<std::size_t> PlainNumber(std::string_view name, std::size_t below)
{
    if (name.empty() || (name.size() > 1 && name[0] == '0'))
        return std::nullopt;
    std::size_t number = 0;
    for (const char c : name) {
        if (c < '0' || c > '9')
            return std::nullopt;
        number = number * 10 + static_cast<std::size_t>(c - '0');
        if (number >= below)
            return std::nullopt;
    }
    return number;
}

} // namespace

std::vector<std::string_view> FirstValuesByNumber(const std::vector<std::string_view>& lines, std::size_t count)
{
    std::vector<std::string_view> values(count);
    std::vector<bool> found(count, false);
    for (const std::string_view line : lines) {
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            continue;
        const auto number = PlainNumber(line.substr(0, equals), count);
        if (!number || found[*number])
            continue;
        found[*number] = true;
        values[*number] = line.substr(equals + 1);
    }
    return values;
}

} // namespace hohmodar
