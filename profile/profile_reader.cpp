/*
 * Reads narrow profile text into a stream of header and key lines and measures how many key names
 * fit a section's listing. ReadProfileLines splits the text with LineSplitter, classifies each
 * line with ShapeOf, and hands only headers and key lines with a non-empty key to the handler, in
 * file order.
 */
#include "profile/profile_reader.h"

#include "profile/profile_lines.h"

namespace hohmodar {

void ReadProfileLines(std::string_view text, const std::function<void(const ProfileLine&)>& handler)
{
    LineSplitter lines(text);
    LineSpan span;
    // One ProfileLine serves the whole pass, so a header's section stays on every key line below
    // it; before any header it is empty. number counts every line, including blank, comment and
    // other lines that are never handed on.
    ProfileLine line;
    while (lines.Next(span)) {
        ++line.number;
        const LineShape shape = ShapeOf(text, span);
        if (shape.kind == LineShape::Kind::Header) {
            line.kind = ProfileLine::Kind::Header;
            line.section = shape.name;
            // Cleared so that a header does not carry the views of the key line before it.
            line.key = line.value = {};
            handler(line);
        } else if (shape.kind == LineShape::Kind::Key && !shape.name.empty()) {
            line.kind = ProfileLine::Kind::Key;
            line.key = shape.name;
            line.value = WithoutQuotePair(shape.value);
            handler(line);
        }
    }
}

std::size_t ListedKeyCount(std::span<const std::string_view> keys)
{
    std::size_t used = 0;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // Each name takes its length and one terminating byte. With names of 8191 bytes, the first
        // uses 8192 and the second reaches exactly 16384, which still fits, so the count is 2.
        used += keys[i].size() + 1;
        if (used > kKeyListBytes)
            return i;
    }
    return keys.size();
}

} // namespace hohmodar
