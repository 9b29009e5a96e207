#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/clock.h"
#include "core/date.h"

namespace hohmodar::cli {

// Readers of option values; each raises UsageError naming the option when the value does not fit.

// A whole number as the program's settings read one: decimal in the signed 32-bit range, or
// hexadecimal after "$", "x" or "0x" (core/int_or_default.h).
std::int32_t ReadSettingInteger(std::string_view option, std::string_view value);

// Decimal, in the unsigned 32-bit range.
std::uint32_t ReadUint32(std::string_view option, std::string_view value);

// Decimal, with an optional sign, from least to most.
std::int32_t ReadInt32Between(std::string_view option, std::string_view value, std::int32_t least,
                              std::int32_t most);

// A day of the years 1 to 9999, "YYYY-MM-DD", and a moment of it when a time follows,
// "YYYY-MM-DD HH:MM" or "YYYY-MM-DD HH:MM:SS".
struct DayOrMoment {
    Date day;
    std::optional<LocalDateTime> moment;
};
DayOrMoment ReadDayOrMoment(std::string_view option, std::string_view value);

// Text from the command line (UTF-8) as narrow text; every character must have a place in the code page.
std::string ReadNarrowText(std::string_view option, std::string_view value);

// Exactly one character, as one narrow byte.
char ReadNarrowCharacter(std::string_view option, std::string_view value);

} // namespace hohmodar::cli
