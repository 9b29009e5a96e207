/*
 * Groups the key lines of narrow profile text under the header above each, using the reader's own
 * line splitter and line shapes, and numbers lines from 1 so findings can name them; the returned
 * views point into the text.
 */
#include "packs/pack_scan.h"

#include "profile/profile_lines.h"

namespace hohmodar {

std::vector<ScannedSection> ScanProfileLines(std::string_view narrowText)
{
    // The unnamed first section means back() always exists, even for key lines that come before
    // any header.
    std::vector<ScannedSection> sections(1);
    const ByteUnits units(narrowText);
    LineSplitter<ByteUnits> lines(units);
    LineSpan line;
    std::size_t number = 0;
    while (lines.Next(line)) {
        ++number;
        const LineShape shape = ShapeOf(units, line);
        const std::string_view name = narrowText.substr(shape.nameBegin, shape.nameEnd - shape.nameBegin);
        if (shape.kind == LineShape::Kind::Header) {
            sections.push_back(ScannedSection{number, name, {}});
        } else if (shape.kind == LineShape::Kind::Key && !name.empty()) {
            const std::string_view value = narrowText.substr(shape.valueBegin, shape.valueEnd - shape.valueBegin);
            sections.back().keys.push_back(ScannedKey{number, name, WithoutQuotePair(value)});
        }
    }
    return sections;
}

} // namespace hohmodar
