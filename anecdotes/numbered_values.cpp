/*
 * Makes one pass over "name=value" lines and keeps, for each number below count, the first line
 * whose name AnecdoteNumberOf accepts.
 */
#include "anecdotes/numbered_values.h"

#include "anecdotes/anecdote_number.h"

namespace hohmodar {

std::vector<std::string_view> FirstValuesByNumber(const std::vector<std::string_view>& lines, std::size_t count)
{
    std::vector<std::string_view> values(count);
    std::vector<bool> found(count, false);
    for (const std::string_view line : lines) {
        // Only the first '=' splits the line, so a value may hold more of them.
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            continue;
        const auto number = AnecdoteNumberOf(line.substr(0, equals));
        // Names such as "007", "-1" or "1 " give no number, so the line is skipped; a repeated
        // number is skipped by found.
        if (!number || *number >= count || found[*number])
            continue;
        found[*number] = true;
        values[*number] = line.substr(equals + 1);
    }
    return values;
}

} // namespace hohmodar
