#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace hohmodar {

// The one reading of a number from text. Leading spaces, an optional sign, then decimal digits in the
// signed 32-bit range, or after "$", "x", "X", "0x" or "0X" up to eight significant hexadecimal digits
// taken as a two's-complement pattern (a leading "-" negates it). Nothing may follow the digits; any
// other text, the empty text included, gives the default.
std::int32_t IntOrDefault(std::string_view text, std::int32_t defaultValue);

// The same reading: the number, or nothing for text that is none.
std::optional<std::int32_t> ParseInteger(std::string_view text);

} // namespace hohmodar
