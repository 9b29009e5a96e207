#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/random.h"

namespace hohmodar {

// A number uniform in 0 ... count - 1, the count's 32 bits taken as unsigned, so a negative count
// draws from 2^32 - |count| numbers.
std::uint32_t DrawAnecdoteNumber(std::int32_t count, Random& random);

// The key of a drawn number: its decimal text read as a signed 32-bit number.
std::string AnecdoteKey(std::uint32_t number);

// The number whose key this is, for the numbers the anecdote command asks for: plain decimal text,
// without sign, blanks or leading zeros. Nothing for any other key.
std::optional<std::uint32_t> AnecdoteNumberOf(std::string_view key);

} // namespace hohmodar
