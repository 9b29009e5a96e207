#include "anecdotes/source_lines.h"

namespace hohmodar {
namespace {

constexpr std::size_t kBlock = 32;

bool EndsLine(char c)
{
    return c == '\r' || c == '\n' || c == '\0';
}

// Whether the block may hold a CR, LF or NUL: any control byte below 14 other than the line mark,
// so tabs and the like are looked at again byte by byte. Testing the three values themselves would
// make the compiler use a bit test and keep the loop scalar; this form becomes vector instructions.
bool BlockMayEndLine(const char* block)
{
    unsigned char found = 0;
    for (std::size_t i = 0; i < kBlock; ++i) {
        const auto b = static_cast<unsigned char>(block[i]);
        found |= static_cast<unsigned char>((b < 14) & (b != 1));
    }
    return found != 0;
}

// The first CR, LF or NUL at or after from, or the end: one pass over the text for all three.
std::size_t LineEnd(std::string_view text, std::size_t from)
{
    while (from + kBlock <= text.size() && !BlockMayEndLine(text.data() + from))
        from += kBlock;
    while (from < text.size() && !EndsLine(text[from]))
        ++from;
    return from;
}

} // namespace

std::vector<std::string_view> SplitSourceLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size() && text[start] != '\0') {
        const std::size_t end = LineEnd(text, start);
        lines.push_back(text.substr(start, end - start));
        if (end == text.size() || text[end] == '\0')
            break;
        start = end + 1;
        if (text[end] == '\r' && start < text.size() && text[start] == '\n')
            ++start;
    }
    return lines;
}

} // namespace hohmodar
