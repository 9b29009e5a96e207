/*
 * Converts option values into numbers, days, moments and narrow text, each reader refusing with a
 * UsageError that names the option, quotes the value and says what was wanted. The decimal readers
 * rest on std::from_chars and need the whole text consumed; the day reader checks fixed positions
 * by hand; the text readers convert from UTF-8 through the code page and refuse any character it
 * had to replace.
 */
#include "cli/option_values.h"

#include <charconv>
#include <cstdint>

#include "cli/usage_error.h"
#include "core/date.h"
#include "core/int_or_default.h"
#include "core/narrow_text.h"

namespace hohmodar::cli {
namespace {

// The message reads, for example: --limit wants a whole number from 0 to 4294967295, not "x".
[[noreturn]] void Refuse(std::string_view option, std::string_view value, std::string_view wanted)
{
    throw UsageError(std::string(option) + " wants " + std::string(wanted) + ", not \"" + std::string(value) + "\"");
}

// True only when the whole text is one number within the type's range: "12a" stops early, and
// "99999999999" for a 32-bit type gives result_out_of_range. Empty text is refused before
// from_chars.
template <typename Number>
bool ReadWhole(std::string_view text, Number& number)
{
    if (text.empty())
        return false;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && stop == end;
}

// A field of fixed width, digits only.
bool ReadDigits(std::string_view text, std::size_t at, std::size_t width, int& number)
{
    if (at + width > text.size())
        return false;
    number = 0;
    for (std::size_t i = at; i < at + width; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        number = number * 10 + (text[i] - '0');
    }
    return true;
}

} // namespace

std::int32_t ReadSettingInteger(std::string_view option, std::string_view value)
{
    // Any text ParseInteger does not accept is refused; the accepted forms are its own.
    const auto number = ParseInteger(value);
    if (!number)
        Refuse(option, value, "a whole number, decimal or hexadecimal after $, x or 0x");
    return *number;
}

std::uint32_t ReadUint32(std::string_view option, std::string_view value)
{
    std::uint32_t number = 0;
    // For an unsigned type from_chars takes no sign, so "-1" and "+1" are both refused.
    if (!ReadWhole(value, number))
        Refuse(option, value, "a whole number from 0 to 4294967295");
    return number;
}

std::int32_t ReadInt32Between(std::string_view option, std::string_view value, std::int32_t least,
                              std::int32_t most)
{
    // from_chars takes a "-" but no "+".
    std::string_view digits = value;
    // "+5" becomes "5", while "+-5" is emptied so that ReadWhole refuses it instead of reading -5.
    if (digits.starts_with('+')) {
        digits.remove_prefix(1);
        if (digits.starts_with('-'))
            digits = {};
    }
    std::int32_t number = 0;
    // The range is checked after parsing: with least 1 and most 12, "13" parses and is then
    // refused.
    if (!ReadWhole(digits, number) || number < least || number > most)
        Refuse(option, value, "a whole number from " + std::to_string(least) + " to " + std::to_string(most));
    return number;
}

DayOrMoment ReadDayOrMoment(std::string_view option, std::string_view value)
{
    constexpr std::string_view wanted = "a day as \"YYYY-MM-DD\" of the years 1 to 9999, or a moment as "
                                        "\"YYYY-MM-DD HH:MM[:SS]\"";
    DayOrMoment when;
    Date& day = when.day;
    // The size test comes first, so indexes 4 and 7 are always inside the value. "0000-01-01" has
    // the right shape but fails year < 1, and the day as a whole must also pass IsValidDate.
    if (value.size() < 10 || value[4] != '-' || value[7] != '-' || !ReadDigits(value, 0, 4, day.year) ||
        !ReadDigits(value, 5, 2, day.month) || !ReadDigits(value, 8, 2, day.day) || day.year < 1 ||
        !IsValidDate(day.year, day.month, day.day))
        Refuse(option, value, wanted);
    // Exactly ten characters is a day alone, and moment stays empty.
    if (value.size() == 10)
        return when;

    // Fields that are not read keep what aggregate initialisation gave them; a value without
    // seconds never sets second.
    LocalDateTime moment{day};
    const bool withSeconds = value.size() == 19;
    // Only lengths 16 and 19 can pass, so "2024-05-01 8:30" (15 characters) is refused. The length
    // is tested before indexes 10, 13 and 16 are read, so none of them runs past the end.
    const bool shaped = (value.size() == 16 || withSeconds) && value[10] == ' ' && value[13] == ':' &&
                        (!withSeconds || value[16] == ':');
    // Hours 0 to 23, minutes and seconds 0 to 59; a leap second of 60 is refused.
    if (!shaped || !ReadDigits(value, 11, 2, moment.hour) || !ReadDigits(value, 14, 2, moment.minute) ||
        (withSeconds && !ReadDigits(value, 17, 2, moment.second)) || moment.hour > 23 || moment.minute > 59 ||
        moment.second > 59)
        Refuse(option, value, wanted);
    when.moment = moment;
    return when;
}

std::string ReadNarrowText(std::string_view option, std::string_view value)
{
    std::size_t replaced = 0;
    // replaced counts the characters that have no place in the selected code page.
    std::string narrow = Utf8ToNarrow(value, &replaced);
    if (replaced != 0)
        Refuse(option, value, "text that code page " + std::to_string(SelectedCodePage()) + " can hold");
    return narrow;
}

char ReadNarrowCharacter(std::string_view option, std::string_view value)
{
    std::size_t replaced = 0;
    const std::string narrow = Utf8ToNarrow(value, &replaced);
    // The size is checked on the narrow result, so one multi-byte UTF-8 character passes when it
    // maps to a single code-page byte, while "ab" or an empty value is refused.
    if (narrow.size() != 1 || replaced != 0)
        Refuse(option, value, "one character of code page " + std::to_string(SelectedCodePage()));
    return narrow[0];
}

} // namespace hohmodar::cli
