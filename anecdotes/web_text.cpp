#include "anecdotes/sql_export.h"

#include "anecdotes/web_charset.h"

namespace hohmodar {
namespace {

constexpr std::string_view kBreakTag = "<br />";

// How many bytes a text byte takes in the SQL text: the break tag, a doubled backslash, or one.
std::size_t SqlWidth(unsigned char byte)
{
    if (byte == kLineMark)
        return kBreakTag.size();
    return byte == '\\' ? 2 : 1;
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

// One pass does all three steps: the tag and "?" hold neither apostrophes nor backslashes, so the
// order of the replacements cannot change the result.
std::string ToSqlText(std::string_view text)
{
    std::size_t size = 0;
    for (const char c : text)
        size += SqlWidth(static_cast<unsigned char>(c));
    std::string sql;
    sql.reserve(size);
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == kLineMark)
            sql += kBreakTag;
        else if (!IsKeptInWebText(byte))
            sql += '?';
        else if (c == '\'')
            sql += '"';
        else if (c == '\\')
            sql += "\\\\";
        else
            sql += c;
    }
    return sql;
}

} // namespace hohmodar
