/*
 * Draws a number below count and turns it into the collection's decimal key.
 */
#include "anecdotes/anecdote_draw.h"

namespace hohmodar {

std::uint32_t DrawAnecdoteNumber(std::int32_t count, Random& random)
{
    return random.Below(static_cast<std::uint32_t>(count));
}

std::string AnecdoteKey(std::uint32_t number)
{
    // 2147483648 and above read back negative: 2147483648 gives "-2147483648".
    return std::to_string(static_cast<std::int32_t>(number));
}

} // namespace hohmodar
