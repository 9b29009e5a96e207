/*
 * Builds per code page a table that sends each byte to the byte of its lower-case partner, then
 * compares names through it. BuildFoldTable decodes all 256 bytes with the converter, lowers each
 * character and looks the result up among the code page's own characters. FoldTableFor caches one
 * table per code page under a lock, so each comparison is only table reads.
 */
#include "profile/name_fold.h"

#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "core/narrow_text.h"

namespace hohmodar {
namespace {

// The lower-case partner of an upper-case ASCII or Cyrillic letter, or the character itself.
char32_t LowerLetter(char32_t c)
{
    if (c >= U'A' && c <= U'Z')
        return c + 0x20;
    if (c >= 0x0400 && c <= 0x040F) // Ѐ ... Џ
        return c + 0x50;
    if (c >= 0x0410 && c <= 0x042F) // А ... Я
        return c + 0x20;
    const bool evenUpper = (c >= 0x0460 && c <= 0x0481) || (c >= 0x048A && c <= 0x04BF) || (c >= 0x04D0 && c <= 0x04FF);
    if (evenUpper && c % 2 == 0)
        return c + 1;
    if (c >= 0x04C1 && c <= 0x04CE && c % 2 == 1)
        return c + 1;
    if (c == 0x04C0)
        return 0x04CF;
    return c;
}

// Decodes one UTF-8 sequence from well-formed converter output.
char32_t NextCodePoint(const std::string& utf8, std::size_t& at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
    const unsigned char lead = byte(at);
    // The lead byte gives both the length and its payload bits: for D0 90 the length is 2, D0 &
    // 0x1F is 0x10, and (0x10 << 6) | 0x10 is U+0410.
    std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t c = length == 1 ? lead : lead & (0xFF >> (length + 1));
    for (std::size_t i = 1; i < length; ++i)
        c = (c << 6) | (byte(at + i) & 0x3F);
    at += length;
    return c;
}

FoldTable BuildFoldTable(unsigned codePage)
{
    std::string all(256, '\0');
    for (int b = 0; b < 256; ++b)
        all[static_cast<std::size_t>(b)] = static_cast<char>(b);
    std::string utf8; // one character per byte, U+FFFD for holes
    try {
        utf8 = NarrowToUtf8(all, codePage);
    } catch (const std::exception&) {
        // A code page the converter does not know still folds ASCII: reads never fail.
        for (int b = 0; b < 128; ++b)
            utf8 += static_cast<char>(b);
    }

    std::array<char32_t, 256> character{};
    // emplace keeps the first byte met, so a character held twice folds to the lower byte; U+FFFD
    // stays out, so holes never fold together.
    std::map<char32_t, unsigned char> byteOf;
    std::size_t at = 0;
    for (int b = 0; b < 256 && at < utf8.size(); ++b) {
        character[static_cast<std::size_t>(b)] = NextCodePoint(utf8, at);
        if (character[static_cast<std::size_t>(b)] != 0xFFFD)
            byteOf.emplace(character[static_cast<std::size_t>(b)], static_cast<unsigned char>(b));
    }

    FoldTable fold;
    for (int b = 0; b < 256; ++b) {
        fold[static_cast<std::size_t>(b)] = static_cast<unsigned char>(b);
        // 'A' decodes to U+0041 and lowers to U+0061, found at byte 0x61, so fold[0x41] is 0x61; a
        // letter whose partner the code page lacks stays itself.
        const auto lower = byteOf.find(LowerLetter(character[static_cast<std::size_t>(b)]));
        if (lower != byteOf.end())
            fold[static_cast<std::size_t>(b)] = lower->second;
    }
    return fold;
}

} // namespace

const FoldTable& FoldTableFor(unsigned codePage)
{
    // Tables are never removed, so the returned reference lives to the program's end; the lock
    // makes concurrent first requests share one build.
    static std::mutex mutex;
    static std::map<unsigned, std::unique_ptr<FoldTable>> tables;
    const std::lock_guard lock(mutex);
    auto& table = tables[codePage];
    if (!table)
        table = std::make_unique<FoldTable>(BuildFoldTable(codePage));
    return *table;
}

bool NamesEqual(std::string_view a, std::string_view b, const FoldTable& fold)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (fold[static_cast<unsigned char>(a[i])] != fold[static_cast<unsigned char>(b[i])])
            return false;
    return true;
}

bool NameLess(std::string_view a, std::string_view b, const FoldTable& fold)
{
    const std::size_t common = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < common; ++i) {
        const unsigned char x = fold[static_cast<unsigned char>(a[i])];
        const unsigned char y = fold[static_cast<unsigned char>(b[i])];
        if (x != y)
            return x < y;
    }
    // Equal folded prefixes put the shorter name first, so this order agrees with NamesEqual.
    return a.size() < b.size();
}

} // namespace hohmodar
