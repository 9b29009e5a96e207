#pragma once
#include <cstddef>
#include <string_view>

namespace hohmodar {

// The length of ToSqlText(text), found without making it. It is at most six times the text's.
std::size_t SqlTextSize(std::string_view text);

// Writes ToSqlText(text) at out and returns the end of what it wrote. out must have room for
// SqlTextSize(text) bytes and kSqlTextSlack more, which it may overwrite.
inline constexpr std::size_t kSqlTextSlack = 40;
char* WriteSqlText(char* out, std::string_view text);

} // namespace hohmodar
