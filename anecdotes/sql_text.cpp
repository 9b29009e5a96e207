#include "anecdotes/sql_text.h"

#include "anecdotes/web_charset.h"
#include "profile/profile_reader.h"

namespace hohmodar {
namespace {

constexpr std::string_view kBreakTag = "<br />";

char WebByte(char c)
{
    return IsKeptInWebText(static_cast<unsigned char>(c)) ? c : '?';
}

} // namespace

std::string ToWebText(std::string_view text)
{
    std::string web;
    web.reserve(text.size());
    for (const char c : text) {
        if (c == kLineMark)
            web += kBreakTag;
        else
            web += WebByte(c);
    }
    return web;
}

// The three steps at once: the tag and "?" hold neither apostrophes nor backslashes.
void AppendSqlText(std::string& out, std::string_view text)
{
    for (const char c : text) {
        if (c == kLineMark)
            out += kBreakTag;
        else if (c == '\'')
            out += '"';
        else if (c == '\\')
            out += "\\\\";
        else
            out += WebByte(c);
    }
}

std::string ToSqlText(std::string_view text)
{
    std::string sql;
    sql.reserve(text.size());
    AppendSqlText(sql, text);
    return sql;
}

} // namespace hohmodar
