#pragma once
#include <string>
#include <string_view>

namespace hohmodar {

// Line marks become "<br />"; every byte outside the kept set (anecdotes/web_charset.h) becomes "?".
std::string ToWebText(std::string_view text);

// The web text with apostrophes turned into double quotes and backslashes doubled.
std::string ToSqlText(std::string_view text);

// The statement file's line for an anecdote: the insert statement with its SQL text, and CR LF.
std::string SqlStatement(std::string_view text);

} // namespace hohmodar
