#include "profile/profile_writer.h"

#include <optional>

#include "profile/name_fold.h"
#include "profile/profile_encoding.h"
#include "profile/profile_lines.h"

namespace hohmodar {
namespace {

// The text after the byte-order mark as one byte a code unit: a UTF-16 unit below 0x80 as itself,
// any other as 0x80, which shapes no line. Narrow and UTF-8 text are their own units. So the line
// grammar finds in it the lines the reader finds in the decoded text, at the file's own places.
bool IsUtf16(ProfileEncoding encoding)
{
    return encoding == ProfileEncoding::Utf16Le || encoding == ProfileEncoding::Utf16Be;
}

std::string CodeUnits(std::string_view text, ProfileEncoding encoding)
{
    if (!IsUtf16(encoding))
        return std::string(text);
    const bool bigEndian = encoding == ProfileEncoding::Utf16Be;
    std::string units(text.size() / 2, '\x80');
    for (std::size_t i = 0; i < units.size(); ++i) {
        const auto high = static_cast<unsigned char>(text[2 * i + (bigEndian ? 0 : 1)]);
        const auto low = static_cast<unsigned char>(text[2 * i + (bigEndian ? 1 : 0)]);
        if (high == 0 && low < 0x80)
            units[i] = static_cast<char>(low);
    }
    return units;
}

struct Edit {
    std::size_t at = 0;      // in code units after the byte-order mark
    std::size_t removed = 0; // code units replaced
    std::string inserted;    // in the file's encoding
};

class WritePlanner {
public:
    WritePlanner(std::string_view text, ProfileEncoding encoding, unsigned codePage)
        : text_(text), units_(CodeUnits(text, encoding)), unitSize_(IsUtf16(encoding) ? 2 : 1),
          encoding_(encoding), codePage_(codePage), fold_(FoldTableFor(codePage))
    {
    }

    Edit Plan(std::string_view section, std::string_view key, std::string_view value)
    {
        const std::string keyLine = std::string(key) + "=" + std::string(value);
        enum class Where { Before, Inside, After } where = section.empty() ? Where::Inside : Where::Before;
        std::optional<LineSpan> anchor; // the line a new key line follows
        std::optional<std::string> fileBreak;
        std::optional<LineSpan> last;

        LineSplitter lines(units_);
        LineSpan line;
        while (where != Where::After && lines.Next(line)) {
            last = line;
            if (!fileBreak && line.HasBreak())
                fileBreak = Bytes(line.end, line.next);
            const LineShape shape = ShapeOf(units_, line);
            if (shape.kind == LineShape::Kind::Header) {
                if (where == Where::Inside)
                    where = Where::After;
                else if (NamesEqual(Narrow(shape.name), section, fold_)) {
                    where = Where::Inside;
                    anchor = line;
                }
            } else if (shape.kind == LineShape::Kind::Key && where == Where::Inside && !shape.name.empty()) {
                if (NamesEqual(Narrow(shape.name), key, fold_)) {
                    const std::size_t begin = Place(shape.value);
                    return Edit{begin, shape.value.size(), Encoded(value)};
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
            return Edit{units_.size(), 0, added};
        }
        if (!anchor)
            return Edit{0, 0, Encoded(keyLine) + lineBreak};
        if (anchor->HasBreak())
            return Edit{anchor->next, 0, Encoded(keyLine) + Bytes(anchor->end, anchor->next)};
        return Edit{anchor->next, 0, lineBreak + Encoded(keyLine) + lineBreak};
    }

    std::size_t UnitSize() const { return unitSize_; }

private:
    std::size_t Place(std::string_view unitsPart) const { return static_cast<std::size_t>(unitsPart.data() - units_.data()); }

    // The file's own bytes of code units [begin, end).
    std::string Bytes(std::size_t begin, std::size_t end) const
    {
        return std::string(text_.substr(begin * unitSize_, (end - begin) * unitSize_));
    }

    // A name as the reader sees it, so names compare exactly as they do for a read.
    std::string Narrow(std::string_view unitsPart) const
    {
        const std::size_t begin = Place(unitsPart);
        return ToNarrow(Bytes(begin, begin + unitsPart.size()), encoding_, codePage_);
    }

    std::string Encoded(std::string_view narrow) const { return FromNarrow(narrow, encoding_, codePage_); }

    std::string_view text_;
    std::string units_;
    std::size_t unitSize_;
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
    WritePlanner planner(fileBytes.substr(markSize), encoding, codePage);
    const Edit edit = planner.Plan(section, key, value);
    const std::size_t at = markSize + edit.at * planner.UnitSize();

    std::string result;
    result.reserve(fileBytes.size() + edit.inserted.size());
    result.append(fileBytes.substr(0, at));
    result.append(edit.inserted);
    result.append(fileBytes.substr(at + edit.removed * planner.UnitSize()));
    return result;
}

} // namespace hohmodar
