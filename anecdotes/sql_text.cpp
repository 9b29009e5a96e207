#include "anecdotes/sql_text.h"

#include <algorithm>
#include <array>

#include "anecdotes/web_charset.h"
#include "profile/profile_reader.h"

namespace hohmodar {
namespace {

constexpr std::string_view kBreakTag = "<br />";

} // namespace

std::string ToWebText(std::string_view text)
{
    std::string web;
    web.reserve(text.size());
    for (const char c : text) {
        if (c == kLineMark)
            web += kBreakTag;
        else
            web += IsKeptInWebText(static_cast<unsigned char>(c)) ? c : '?';
    }
    return web;
}

namespace {

// What each byte becomes in the SQL text: the web text's byte or "?", a double quote for an
// apostrophe; the line mark's tag and the doubled backslash take more bytes. The tag and "?" hold
// neither apostrophes nor backslashes, so the three steps are one.
struct SqlByte {
    char single;
    unsigned char extra; // how many bytes more than one it takes
};

constexpr std::array<SqlByte, 256> kSqlBytes = [] {
    std::array<SqlByte, 256> table{};
    for (int byte = 0; byte < 256; ++byte)
        table[byte] = {IsKeptInWebText(static_cast<unsigned char>(byte)) ? static_cast<char>(byte) : '?', 0};
    table['\''] = {'"', 0};
    table['\\'] = {'\\', 1};
    table[static_cast<unsigned char>(kLineMark)] = {'<', static_cast<unsigned char>(kBreakTag.size() - 1)};
    return table;
}();

} // namespace

// One loop over the table, into a string sized beforehand: the statement file is megabytes, and a
// string grown a character at a time costs several times the work itself.
std::string ToSqlText(std::string_view text)
{
    std::size_t size = text.size();
    for (const char c : text)
        size += kSqlBytes[static_cast<unsigned char>(c)].extra;
    std::string sql(size, '\0');
    char* out = sql.data();
    for (const char c : text) {
        const SqlByte& byte = kSqlBytes[static_cast<unsigned char>(c)];
        if (byte.extra == 0)
            *out++ = byte.single;
        else if (c == kLineMark)
            out = std::copy(kBreakTag.begin(), kBreakTag.end(), out);
        else
            out = std::fill_n(out, 2, '\\');
    }
    return sql;
}

std::string SqlStatement(std::string_view text)
{
    return "INSERT INTO nuke_quarmelanecdot00 VALUES (NULL, '" + ToSqlText(text) + "');\r\n";
}

} // namespace hohmodar
