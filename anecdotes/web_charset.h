#pragma once
#include <array>

namespace hohmodar {

// The Windows-1251 bytes a web page gets as they are: printable ASCII, Ё, «, ё, №, » and the letters
// А to я. Everything else, the dashes, curly quotes and no-break space of the code page included,
// is shown as "?".
inline constexpr std::array<bool, 256> kWebCharset = [] {
    std::array<bool, 256> kept{};
    for (int byte = 0x20; byte <= 0x7E; ++byte)
        kept[byte] = true;
    for (const int byte : {0xA8, 0xAB, 0xB8, 0xB9, 0xBB})
        kept[byte] = true;
    for (int byte = 0xC0; byte <= 0xFF; ++byte)
        kept[byte] = true;
    return kept;
}();

constexpr bool IsKeptInWebText(unsigned char byte)
{
    return kWebCharset[byte];
}

} // namespace hohmodar
