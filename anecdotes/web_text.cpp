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

// The SQL text is made a block of bytes at a time. The loops over a block have no branches, which the
// compiler turns into vector instructions; a byte that grows (a line mark or a backslash) is then
// written on its own.
constexpr std::size_t kBlock = 32;
static_assert(kSqlTextSlack >= kBlock + sizeof(SqlByte::bytes));

// Maps every byte of a block that stays one byte; false when the block holds a byte that grows, whose
// places are then left to the caller.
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

// The high bit of each byte of the eight at word that is a line mark or a backslash. Exact per byte:
// adding 0x7F to seven bits never carries into the next byte.
std::uint64_t GrowingBytes(const char* word)
{
    constexpr std::uint64_t kOnes = 0x0101010101010101u;
    constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Fu;
    const auto zeroBytes = [](std::uint64_t x) { return ~(((x & kLow7) + kLow7) | x | kLow7); };
    std::uint64_t bytes;
    std::memcpy(&bytes, word, sizeof bytes);
    return zeroBytes(bytes ^ (kOnes * kLineMark)) | zeroBytes(bytes ^ (kOnes * '\\'));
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

// A block that MapBlock has written to out but that holds bytes that grow: the mapped bytes between
// them are moved into place, a whole block at a time (what lands past them is overwritten later),
// and each growing byte is written where it belongs.
char* WriteGrowingBlock(char* out, const char* in)
{
    if constexpr (std::endian::native != std::endian::little)
        return WriteBytewise(out, in, kBlock);
    char mapped[2 * kBlock];
    std::memcpy(mapped, out, kBlock);
    std::size_t from = 0; // mapped bytes before this are in place
    for (std::size_t word = 0; word < kBlock; word += 8) {
        for (std::uint64_t found = GrowingBytes(in + word); found != 0; found &= found - 1) {
            const std::size_t at = word + static_cast<std::size_t>(std::countr_zero(found)) / 8;
            std::memcpy(out, mapped + from, kBlock);
            out += at - from;
            const SqlByte& sql = kSqlBytes[static_cast<unsigned char>(in[at])];
            std::memcpy(out, sql.bytes, sizeof sql.bytes);
            out += sql.length;
            from = at + 1;
        }
    }
    std::memcpy(out, mapped + from, kBlock);
    return out + (kBlock - from);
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
    for (; end - in >= static_cast<std::ptrdiff_t>(kBlock); in += kBlock)
        out = MapBlock(in, out) ? out + kBlock : WriteGrowingBlock(out, in);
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
