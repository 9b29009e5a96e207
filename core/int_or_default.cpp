/*
 * Parses decimal text, or hexadecimal written with a $, x or 0x prefix, after optional leading
 * spaces and a sign, into a 32-bit value; any other text yields no value, or the caller's default
 * through IntOrDefault.
 */
#include "core/int_or_default.h"

#include <optional>

namespace hohmodar {
namespace {

std::optional<std::uint32_t> HexPattern(std::string_view digits)
{
    if (digits.empty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (char c : digits) {
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return std::nullopt;
        value = value * 16 + static_cast<std::uint64_t>(digit);
        // The check runs after every digit, so leading zeros are allowed: "000000000FF" still
        // passes.
        if (value > 0xFFFFFFFFull)
            return std::nullopt; // more than eight significant digits
    }
    return static_cast<std::uint32_t>(value);
}

std::optional<std::int64_t> DecimalMagnitude(std::string_view digits)
{
    if (digits.empty())
        return std::nullopt;
    std::int64_t value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
        // 2147483648 is let through so that "-2147483648" parses; the positive case is rejected
        // further on.
        if (value > 2147483648LL)
            return std::nullopt;
    }
    return value;
}

} // namespace

std::int32_t IntOrDefault(std::string_view text, std::int32_t defaultValue)
{
    return ParseInteger(text).value_or(defaultValue);
}

std::optional<std::int32_t> ParseInteger(std::string_view text)
{
    std::size_t at = 0;
    // Only spaces are skipped, so a tab, or a space after the digits, makes the text invalid.
    while (at < text.size() && text[at] == ' ')
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    std::string_view rest = text.substr(at);

    std::string_view hexDigits;
    bool hex = false;
    if (rest.size() >= 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X')) {
        hex = true;
        hexDigits = rest.substr(2);
    } else if (!rest.empty() && (rest[0] == '$' || rest[0] == 'x' || rest[0] == 'X')) {
        hex = true;
        hexDigits = rest.substr(1);
    }

    if (hex) {
        const auto pattern = HexPattern(hexDigits);
        if (!pattern)
            return std::nullopt;
        // Hexadecimal wraps rather than failing: "$FFFFFFFF" gives -1, and "-$1" gives the pattern
        // 0xFFFFFFFF, which is also -1.
        const std::uint32_t bits = negative ? 0u - *pattern : *pattern;
        return static_cast<std::int32_t>(bits);
    }

    const auto magnitude = DecimalMagnitude(rest);
    if (!magnitude)
        return std::nullopt;
    const std::int64_t value = negative ? -*magnitude : *magnitude;
    // Only +2147483648 can still be out of range at this point.
    if (value > 2147483647LL)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

} // namespace hohmodar
