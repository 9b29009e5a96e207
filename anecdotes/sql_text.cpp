#include "anecdotes/sql_text.h"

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

std::string ToSqlText(std::string_view text)
{
    const std::string web = ToWebText(text);
    std::string sql;
    sql.reserve(web.size());
    for (const char c : web) {
        if (c == '\'')
            sql += '"';
        else if (c == '\\')
            sql += "\\\\";
        else
            sql += c;
    }
    return sql;
}

std::string SqlStatement(std::string_view text)
{
    return "INSERT INTO nuke_quarmelanecdot00 VALUES (NULL, '" + ToSqlText(text) + "');\r\n";
}

} // namespace hohmodar
