#pragma once
#include <cstddef>
#include <cstring>
#include <string_view>

// The line grammar of profile files, shared by the reader (which runs it over narrow text) and the
// writer (which runs it over the file's own code units, so that it can keep every other byte). The
// rules themselves are stated at the top of profile/profile_reader.h.

namespace hohmodar {

// Code units of narrow or UTF-8 text: every character that shapes a line is ASCII in both.
class ByteUnits {
public:
    explicit ByteUnits(std::string_view bytes) : bytes_(bytes) {}
    std::size_t Size() const { return bytes_.size(); }
    unsigned At(std::size_t i) const { return static_cast<unsigned char>(bytes_[i]); }
    std::size_t ByteOffset(std::size_t i) const { return i; }

    // The first unit at or after from and before limit, or limit.
    std::size_t Find(unsigned unit, std::size_t from, std::size_t limit) const
    {
        const void* found = std::memchr(bytes_.data() + from, static_cast<int>(unit), limit - from);
        return found ? static_cast<std::size_t>(static_cast<const char*>(found) - bytes_.data()) : limit;
    }

private:
    std::string_view bytes_;
};

// Code units of UTF-16 text in either byte order; a last odd byte is no unit.
class Utf16Units {
public:
    Utf16Units(std::string_view bytes, bool bigEndian) : bytes_(bytes), bigEndian_(bigEndian) {}
    std::size_t Size() const { return bytes_.size() / 2; }
    unsigned At(std::size_t i) const
    {
        const auto first = static_cast<unsigned char>(bytes_[2 * i]);
        const auto second = static_cast<unsigned char>(bytes_[2 * i + 1]);
        return bigEndian_ ? (first << 8 | second) : (second << 8 | first);
    }
    std::size_t ByteOffset(std::size_t i) const { return 2 * i; }

    std::size_t Find(unsigned unit, std::size_t from, std::size_t limit) const
    {
        while (from < limit && At(from) != unit)
            ++from;
        return from;
    }

private:
    std::string_view bytes_;
    bool bigEndian_;
};

// One line: its content [begin, end), of which [begin, said) counts (a NUL ends it), the first "="
// of that part (or said), and its line break [end, next).
struct LineSpan {
    std::size_t begin = 0;
    std::size_t equals = 0;
    std::size_t said = 0;
    std::size_t end = 0;
    std::size_t next = 0;
    bool HasBreak() const { return next > end; }
};

// Remembers where one kind of unit was last found, so that each unit of the text is searched at most
// once however the searches are bounded: the text is read in one pass, whatever its line breaks.
template <typename Units>
class UnitSearch {
public:
    UnitSearch(const Units& units, unsigned unit) : units_(units), unit_(unit) {}

    // The first such unit in [from, limit), or limit; from never goes back between calls.
    std::size_t Find(std::size_t from, std::size_t limit)
    {
        if (found_ != kUnknown && found_ < from)
            found_ = kUnknown;
        if (found_ == kUnknown) {
            const std::size_t start = from > searched_ ? from : searched_;
            if (start < limit) {
                // Looking a little past the limit lets a rare unit cost one search per stretch of
                // text instead of one per line.
                const std::size_t ahead = units_.Size() - start < kLookAhead ? units_.Size() : start + kLookAhead;
                const std::size_t reach = ahead > limit ? ahead : limit;
                const std::size_t at = units_.Find(unit_, start, reach);
                if (at < reach)
                    found_ = at;
                searched_ = at;
            }
        }
        return found_ != kUnknown && found_ < limit ? found_ : limit;
    }

private:
    static constexpr std::size_t kUnknown = static_cast<std::size_t>(-1);
    static constexpr std::size_t kLookAhead = 16384;
    const Units& units_;
    unsigned unit_;
    std::size_t found_ = kUnknown; // the next unit from the last from on, where known
    std::size_t searched_ = 0;     // no unit lies between the last from and this
};

// Splits text at CR LF, LF and CR in one pass.
template <typename Units>
class LineSplitter {
public:
    explicit LineSplitter(const Units& units)
        : units_(units), lf_(units, '\n'), cr_(units, '\r'), nul_(units, 0), equals_(units, '=')
    {
    }

    bool Next(LineSpan& line)
    {
        const std::size_t size = units_.Size();
        if (at_ >= size)
            return false;
        line.begin = at_;
        // A CR is looked for only near the next LF, so a file without CRs is not searched to its end.
        line.end = cr_.Find(at_, lf_.Find(at_, size));
        line.said = nul_.Find(at_, line.end);
        line.equals = equals_.Find(at_, line.said);
        if (line.end == size)
            line.next = size;
        else if (units_.At(line.end) == '\r' && line.end + 1 < size && units_.At(line.end + 1) == '\n')
            line.next = line.end + 2;
        else
            line.next = line.end + 1;
        at_ = line.next;
        return true;
    }

private:
    const Units& units_;
    UnitSearch<Units> lf_;
    UnitSearch<Units> cr_;
    UnitSearch<Units> nul_;
    UnitSearch<Units> equals_;
    std::size_t at_ = 0;
};

// What a line is, with the places of its name and value (value before the quote rule).
struct LineShape {
    enum class Kind { Blank, Comment, Header, Key, Other };
    Kind kind = Kind::Blank;
    std::size_t nameBegin = 0;
    std::size_t nameEnd = 0;
    std::size_t valueBegin = 0;
    std::size_t valueEnd = 0;
};

// After trimming, a value of two or more characters between the same quotes (" or ') loses that pair.
inline std::string_view WithoutQuotePair(std::string_view value)
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

inline bool IsProfileBlank(unsigned unit)
{
    return unit == ' ' || unit == '\t' || unit == '\v' || unit == '\f';
}

template <typename Units>
LineShape ShapeOf(const Units& units, const LineSpan& line)
{
    LineShape shape;
    const std::size_t end = line.said;
    std::size_t first = line.begin;
    while (first < end && IsProfileBlank(units.At(first)))
        ++first;
    if (first == end)
        return shape;
    const auto trimEnd = [&](std::size_t from, std::size_t to) {
        while (to > from && IsProfileBlank(units.At(to - 1)))
            --to;
        return to;
    };
    const auto trimBegin = [&](std::size_t from, std::size_t to) {
        while (from < to && IsProfileBlank(units.At(from)))
            ++from;
        return from;
    };

    if (units.At(first) == '[') {
        std::size_t close = end;
        while (close > first + 1 && units.At(close - 1) != ']')
            --close;
        if (close > first + 1) {
            shape.kind = LineShape::Kind::Header;
            shape.nameBegin = trimBegin(first + 1, close - 1);
            shape.nameEnd = trimEnd(shape.nameBegin, close - 1);
            return shape;
        }
    } else if (units.At(first) == ';') {
        shape.kind = LineShape::Kind::Comment;
        return shape;
    }

    const std::size_t equals = line.equals;
    if (equals == end) {
        shape.kind = LineShape::Kind::Other;
        return shape;
    }
    shape.kind = LineShape::Kind::Key;
    shape.nameBegin = first;
    shape.nameEnd = trimEnd(first, equals);
    shape.valueBegin = trimBegin(equals + 1, end);
    shape.valueEnd = trimEnd(shape.valueBegin, end);
    return shape;
}

} // namespace hohmodar
