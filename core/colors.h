/*
 * Colours are packed as 0x00BBGGRR integers; this header names a few of them and unpacks any
 * colour into separate red, green and blue bytes.
 */
#pragma once
#include <cstdint>

namespace hohmodar {

// A colour as 0x00BBGGRR: blue in bits 16-23, green 8-15, red 0-7.
using TColor = std::int32_t;

inline constexpr TColor clBlack = 0x00000000;
inline constexpr TColor clMaroon = 0x00000080;
inline constexpr TColor clGreen = 0x00008000;
inline constexpr TColor clNavy = 0x00800000;
inline constexpr TColor clPurple = 0x00800080;
inline constexpr TColor clRed = 0x000000FF;

struct Rgb {
    std::uint8_t red, green, blue;
};

constexpr Rgb ToRgb(TColor color)
{
    // Shifting an unsigned copy keeps the shifts well defined; clNavy 0x00800000, for example,
    // gives red 0, green 0 and blue 0x80.
    const auto bits = static_cast<std::uint32_t>(color);
    return {static_cast<std::uint8_t>(bits & 0xFF), static_cast<std::uint8_t>((bits >> 8) & 0xFF),
            static_cast<std::uint8_t>((bits >> 16) & 0xFF)};
}

} // namespace hohmodar
