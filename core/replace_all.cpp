/*
 * Builds a new string from the spans between matches and from the replacements.
 */
#include "core/replace_all.h"

namespace hohmodar {

std::string ReplaceAll(std::string_view text, std::string_view pattern, std::string_view replacement)
{
    if (pattern.empty())
        return std::string(text);
    std::string result;
    result.reserve(text.size());
    std::size_t from = 0;
    // Searching resumes in the original text past each match, so "aaa" with pattern "aa" gives one
    // replacement and keeps the last "a".
    for (std::size_t at = text.find(pattern); at != std::string_view::npos; at = text.find(pattern, from)) {
        result.append(text.substr(from, at - from));
        result.append(replacement);
        from = at + pattern.size();
    }
    result.append(text.substr(from));
    return result;
}

} // namespace hohmodar
