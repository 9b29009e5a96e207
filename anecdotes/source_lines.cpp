/*
 * Splits a whole-file text into line views with LineSplitter, after cutting it at the first NUL.
 */
#include "anecdotes/source_lines.h"

#include "profile/profile_lines.h"

namespace hohmodar {

std::vector<std::string_view> SplitSourceLines(std::string_view text)
{
    // Without a NUL, find gives npos and substr keeps the whole text.
    text = text.substr(0, text.find('\0'));
    std::vector<std::string_view> lines;
    LineSplitter splitter(text);
    LineSpan line;
    while (splitter.Next(line))
        lines.push_back(text.substr(line.begin, line.end - line.begin));
    return lines;
}

} // namespace hohmodar
