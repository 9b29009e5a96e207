#include "anecdotes/anecdote_number.h"

namespace hohmodar {

std::uint32_t DrawAnecdoteNumber(std::int32_t count, Random& random)
{
    return random.Below(static_cast<std::uint32_t>(count));
}

std::string AnecdoteKey(std::uint32_t number)
{
    return std::to_string(static_cast<std::int32_t>(number));
}

std::optional<std::uint32_t> AnecdoteNumberOf(std::string_view key)
{
    // The draws ask for keys below 2^31; digits have no letter case, so the name comparison that
    // ignores it leaves only this exact form.
    if (key.empty() || key.size() > 10 || (key.size() > 1 && key[0] == '0'))
        return std::nullopt;
    std::uint64_t number = 0;
    for (const char c : key) {
        if (c < '0' || c > '9')
            return std::nullopt;
        number = number * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (number > 0x7FFFFFFF)
        return std::nullopt;
    return static_cast<std::uint32_t>(number);
}

} // namespace hohmodar
