#pragma once
#include <cstddef>
#include <string_view>

namespace hohmodar {

// The bytes a UTF-8 sequence with this lead byte takes, 1 for a byte that leads none.
inline std::size_t Utf8SequenceLength(unsigned char lead)
{
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    if (lead >= 0xE0)
        return lead <= 0xEF ? 3 : 1;
    if (lead >= 0xC2)
        return 2;
    return 1;
}

// How far a malformed sequence at the start of rest reaches: its lead and the continuation bytes after
// it. A sequence cut short by the end of the text is one "?", as it is when other text follows it.
inline std::size_t ValidUtf8Prefix(std::string_view rest)
{
    const std::size_t length = Utf8SequenceLength(static_cast<unsigned char>(rest[0]));
    for (std::size_t i = 1; i < length; ++i)
        if (i == rest.size() || (static_cast<unsigned char>(rest[i]) & 0xC0) != 0x80)
            return i;
    return length;
}

} // namespace hohmodar
