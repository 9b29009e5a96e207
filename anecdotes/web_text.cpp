#include <bit>
#include <cstdint>
#include <cstring>

#include "anecdotes/sql_export.h"
#include "anecdotes/sql_text.h"
#include "anecdotes/web_charset.h"

namespace hohmodar {
namespace {

constexpr std::string_view kBreakTag = "<br />";

// What a byte becomes in the SQL text, padded to eight bytes so that one store writes it. The tag and
// "?" hold neither apostrophes nor backslashes, so one table does all three steps of the SQL text.
struct SqlByte {
    char bytes[8] = {};
    std::size_t length = 1;
};

constexpr std::array<SqlByte, 256> kSqlBytes = [] {
    std::array<SqlByte, 256> table{};
    for (int byte = 0; byte < 256; ++byte)
        table[byte] = {{IsKeptInWebText(static_cast<unsigned char>(byte)) ? static_cast<char>(byte) : '?'}, 1};
    table[kLineMark] = {{'<', 'b', 'r', ' ', '/', '>'}, 6};
    table['\''] = {{'"'}, 1};
    table['\\'] = {{'\\', '\\'}, 2};
    return table;
}();

// Blocks of this many bytes go through loops without branches, which the compiler turns into vector
// instructions; a byte that grows (a line mark or a backslash) is written on its own.
constexpr std::size_t kBlock = 32;

// Maps a block whose bytes each stay one byte; false when it holds a byte that grows.
bool MapBlock(const char* in, char* out)
{
    unsigned char bytes[kBlock];
    unsigned char mapped[kBlock];
    std::memcpy(bytes, in, kBlock);
    unsigned char grows = 0;
    // Bitwise operators only: a short-circuit, or a test of five separate values (which the compiler
    // makes a 64-bit bit test), would keep the loop scalar.
    for (std::size_t i = 0; i < kBlock; ++i) {
        const unsigned char b = bytes[i];
        // Ё « ё » are A8 AB B8 BB, which without bit 4 are A8 AB A8 AB; № is B9.
        const auto low = static_cast<unsigned char>(b & 0xEF);
        const auto kept = static_cast<unsigned char>((static_cast<unsigned char>(b - 0x20) < 0x5F) | (b >= 0xC0) |
                                                     (low == 0xA8) | (low == 0xAB) | (b == 0xB9));
        const auto keep = static_cast<unsigned char>(-kept);
        const auto quote = static_cast<unsigned char>(-static_cast<unsigned char>(b == '\''));
        const auto web = static_cast<unsigned char>((b & keep) | ('?' & ~keep));
        mapped[i] = static_cast<unsigned char>((web & ~quote) | ('"' & quote));
        grows |= static_cast<unsigned char>((b == kLineMark) | (b == '\\'));
    }
    std::memcpy(out, mapped, kBlock);
    return grows == 0;
}

// Where the first line mark or backslash stands in a block that holds one. Eight bytes at a time: the
// lowest byte that equals the pattern sets the lowest flag ("has a zero byte" on word ^ pattern),
// which on a little-endian machine is the first of them in the text.
std::size_t FirstGrowing(const char* block)
{
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t kOnes = 0x0101010101010101u;
        constexpr std::uint64_t kHighs = 0x8080808080808080u;
        const auto zeroBytes = [](std::uint64_t word) { return (word - kOnes) & ~word & kHighs; };
        for (std::size_t at = 0; at < kBlock; at += 8) {
            std::uint64_t word;
            std::memcpy(&word, block + at, sizeof word);
            const std::uint64_t found = zeroBytes(word ^ (kOnes * kLineMark)) | zeroBytes(word ^ (kOnes * '\\'));
            if (found != 0)
                return at + static_cast<std::size_t>(std::countr_zero(found)) / 8;
        }
    }
    std::size_t at = 0;
    while (block[at] != '\x01' && block[at] != '\\')
        ++at;
    return at;
}

char* WriteBytewise(char* out, const char* in, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        const SqlByte& sql = kSqlBytes[static_cast<unsigned char>(in[i])];
        std::memcpy(out, sql.bytes, sizeof sql.bytes);
        out += sql.length;
    }
    return out;
}

} // namespace

std::string ToWebText(std::string_view text)
{
    std::string web;
    web.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == kLineMark)
            web += kBreakTag;
        else
            web += IsKeptInWebText(byte) ? c : '?';
    }
    return web;
}

std::size_t SqlTextSize(std::string_view text)
{
    std::size_t size = text.size();
    std::size_t at = 0;
    for (; at + kBlock <= text.size(); at += kBlock) {
        unsigned char marks = 0, backslashes = 0;
        for (std::size_t i = 0; i < kBlock; ++i) {
            marks += static_cast<unsigned char>(text[at + i] == '\x01');
            backslashes += static_cast<unsigned char>(text[at + i] == '\\');
        }
        size += marks * (kBreakTag.size() - 1) + backslashes;
    }
    for (; at < text.size(); ++at)
        size += text[at] == '\x01' ? kBreakTag.size() - 1 : text[at] == '\\' ? 1 : 0;
    return size;
}

char* WriteSqlText(char* out, std::string_view text)
{
    const char* in = text.data();
    const char* const end = in + text.size();
    // Whatever a block writes past its bytes' SQL text is overwritten by what follows: the input
    // left is at least a block, and no byte shrinks, so it always has room.
    while (end - in >= static_cast<std::ptrdiff_t>(kBlock)) {
        if (MapBlock(in, out)) {
            in += kBlock;
            out += kBlock;
            continue;
        }
        // The mapped bytes before the first byte that grows are right as they are; the next block
        // starts just after that byte.
        const std::size_t plain = FirstGrowing(in);
        out += plain;
        in += plain;
        const SqlByte& sql = kSqlBytes[static_cast<unsigned char>(*in++)];
        std::memcpy(out, sql.bytes, sizeof sql.bytes);
        out += sql.length;
    }
    return WriteBytewise(out, in, static_cast<std::size_t>(end - in));
}

std::string ToSqlText(std::string_view text)
{
    const std::size_t size = SqlTextSize(text);
    std::string sql(size + kSqlTextSlack, '\0');
    WriteSqlText(sql.data(), text);
    sql.resize(size);
    return sql;
}

} // namespace hohmodar
