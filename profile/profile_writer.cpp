#include "profile/profile_writer.h"

#include <optional>

#include "profile/name_fold.h"
#include "profile/profile_encoding.h"
#include "profile/profile_lines.h"

namespace hohmodar {
namespace {

struct Edit {
    std::size_t at = 0;      // byte offset in the text after the byte-order mark
    std::size_t removed = 0; // bytes replaced
    std::string inserted;
};

// Walks the file's own code units for the places to change, and, line for line beside them, the
// narrow text the reader sees, so that names compare exactly as they do for a read. Decoding keeps
// every line break and every other ASCII character, so the two agree on where lines are and what
// they are.
template <typename Units>
class WritePlanner {
public:
    WritePlanner(const Units& units, std::string_view text, std::string_view narrow, ProfileEncoding encoding,
                 unsigned codePage)
        : units_(units), text_(text), narrow_(narrow), narrowUnits_(narrow), encoding_(encoding),
          codePage_(codePage), fold_(FoldTableFor(codePage))
    {
    }

    Edit Plan(std::string_view section, std::string_view key, std::string_view value)
    {
        const std::string keyLine = std::string(key) + "=" + std::string(value);
        enum class Where { Before, Inside, After } where = section.empty() ? Where::Inside : Where::Before;
        std::optional<LineSpan> anchor; // the line a new key line follows
        std::optional<std::string> fileBreak;
        std::optional<LineSpan> last;

        LineSplitter<Units> lines(units_);
        LineSplitter<ByteUnits> narrowLines(narrowUnits_);
        LineSpan line;
        while (where != Where::After && lines.Next(line)) {
            last = line;
            if (!fileBreak && line.HasBreak())
                fileBreak = Bytes(line.end, line.next);
            LineSpan narrowLine;
            if (!narrowLines.Next(narrowLine))
                continue;
            const LineShape shape = ShapeOf(narrowUnits_, narrowLine);
            const std::string_view name = narrow_.substr(shape.nameBegin, shape.nameEnd - shape.nameBegin);
            if (shape.kind == LineShape::Kind::Header) {
                if (where == Where::Inside)
                    where = Where::After;
                else if (NamesEqual(name, section, fold_)) {
                    where = Where::Inside;
                    anchor = line;
                }
            } else if (shape.kind == LineShape::Kind::Key && where == Where::Inside && !name.empty()) {
                if (NamesEqual(name, key, fold_)) {
                    const LineShape own = ShapeOf(units_, line);
                    const std::size_t begin = units_.ByteOffset(own.valueBegin);
                    return Edit{begin, units_.ByteOffset(own.valueEnd) - begin, Encoded(value)};
                }
                anchor = line;
            }
        }
        // The break of the first line, even where the walk stopped before reaching one.
        while (!fileBreak && lines.Next(line)) {
            last = line;
            if (line.HasBreak())
                fileBreak = Bytes(line.end, line.next);
        }
        const std::string lineBreak = fileBreak ? *fileBreak : Encoded("\r\n");

        if (where == Where::Before) {
            std::string added = last && !last->HasBreak() ? lineBreak : std::string();
            added += Encoded("[" + std::string(section) + "]") + lineBreak + Encoded(keyLine) + lineBreak;
            return Edit{units_.ByteOffset(units_.Size()), 0, added};
        }
        if (!anchor)
            return Edit{0, 0, Encoded(keyLine) + lineBreak};
        if (anchor->HasBreak())
            return Edit{units_.ByteOffset(anchor->next), 0, Encoded(keyLine) + Bytes(anchor->end, anchor->next)};
        return Edit{units_.ByteOffset(anchor->next), 0, lineBreak + Encoded(keyLine) + lineBreak};
    }

private:
    std::string Bytes(std::size_t begin, std::size_t end) const
    {
        return std::string(text_.substr(units_.ByteOffset(begin), units_.ByteOffset(end) - units_.ByteOffset(begin)));
    }

    std::string Encoded(std::string_view narrow) const { return FromNarrow(narrow, encoding_, codePage_); }

    const Units& units_;
    std::string_view text_;
    std::string_view narrow_;
    ByteUnits narrowUnits_;
    ProfileEncoding encoding_;
    unsigned codePage_;
    const FoldTable& fold_;
};

} // namespace

std::string ProfileWithValue(std::string_view fileBytes, std::string_view section, std::string_view key,
                             std::string_view value, unsigned codePage)
{
    const ProfileEncoding encoding = EncodingOf(fileBytes);
    const std::size_t markSize = ByteOrderMarkSize(encoding);
    const std::string_view text = fileBytes.substr(markSize);

    const std::string decoded = encoding == ProfileEncoding::Narrow ? std::string() : ToNarrow(text, encoding, codePage);
    const std::string_view narrow = encoding == ProfileEncoding::Narrow ? text : std::string_view(decoded);

    Edit edit;
    if (encoding == ProfileEncoding::Utf16Le || encoding == ProfileEncoding::Utf16Be) {
        const Utf16Units units(text, encoding == ProfileEncoding::Utf16Be);
        edit = WritePlanner<Utf16Units>(units, text, narrow, encoding, codePage).Plan(section, key, value);
    } else {
        const ByteUnits units(text);
        edit = WritePlanner<ByteUnits>(units, text, narrow, encoding, codePage).Plan(section, key, value);
    }

    std::string result;
    result.reserve(fileBytes.size() + edit.inserted.size());
    result.append(fileBytes.substr(0, markSize + edit.at));
    result.append(edit.inserted);
    result.append(fileBytes.substr(markSize + edit.at + edit.removed));
    return result;
}

} // namespace hohmodar
