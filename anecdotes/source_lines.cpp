#include "anecdotes/source_lines.h"

#include <cstring>

namespace hohmodar {
namespace {

// Where the next byte c stands at or after from, or the end.
std::size_t Next(std::string_view text, char c, std::size_t from)
{
    const void* found = std::memchr(text.data() + from, c, text.size() - from);
    return found == nullptr ? text.size() : static_cast<std::size_t>(static_cast<const char*>(found) - text.data());
}

} // namespace

std::vector<std::string_view> SplitSourceLines(std::string_view text)
{
    text = text.substr(0, Next(text, '\0', 0));
    std::vector<std::string_view> lines;
    // The next CR and the next LF are each searched for again only once passed, so a text with
    // only one kind of break is still read once.
    std::size_t cr = Next(text, '\r', 0);
    std::size_t lf = Next(text, '\n', 0);
    std::size_t start = 0;
    while (start < text.size()) {
        if (cr < start)
            cr = Next(text, '\r', start);
        if (lf < start)
            lf = Next(text, '\n', start);
        const std::size_t end = cr < lf ? cr : lf;
        lines.push_back(text.substr(start, end - start));
        start = end + 1 + (end == cr && lf == end + 1 ? 1 : 0);
    }
    return lines;
}

} // namespace hohmodar
