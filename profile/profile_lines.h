#pragma once
#include <cstddef>
#include <string_view>

#include "profile/line_marks.h"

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

    using Marks = LineMarks;
    Marks MarksOf() const { return LineMarks(bytes_.data(), bytes_.size()); }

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

    // The units that shape a line, CR, LF, NUL and "=", one by one.
    class Marks {
    public:
        explicit Marks(const Utf16Units& units) : units_(units) {}
        std::size_t Next()
        {
            for (; at_ < units_.Size(); ++at_) {
                const unsigned unit = units_.At(at_);
                if (unit == '\r' || unit == '\n' || unit == 0 || unit == '=')
                    return at_++;
            }
            return at_;
        }

    private:
        const Utf16Units& units_;
        std::size_t at_ = 0;
    };
    Marks MarksOf() const { return Marks(*this); }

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

// Splits text at CR LF, LF and CR in one pass over the text's marks.
template <typename Units>
class LineSplitter {
public:
    explicit LineSplitter(const Units& units) : units_(units), marks_(units.MarksOf()) {}

    bool Next(LineSpan& line)
    {
        const std::size_t size = units_.Size();
        if (at_ >= size)
            return false;
        constexpr std::size_t kNone = static_cast<std::size_t>(-1);
        line.begin = at_;
        line.equals = kNone;
        line.said = kNone;
        std::size_t mark;
        for (;;) {
            mark = marks_.Next();
            if (mark >= size || units_.At(mark) == '\r' || units_.At(mark) == '\n')
                break;
            if (units_.At(mark) == 0 && line.said == kNone)
                line.said = mark;
            else if (units_.At(mark) == '=' && line.said == kNone && line.equals == kNone)
                line.equals = mark;
        }
        line.end = mark < size ? mark : size;
        if (line.said == kNone)
            line.said = line.end;
        if (line.equals == kNone)
            line.equals = line.said;
        if (line.end == size) {
            line.next = size;
        } else if (units_.At(line.end) == '\r' && line.end + 1 < size && units_.At(line.end + 1) == '\n') {
            line.next = line.end + 2;
            marks_.Next(); // that LF
        } else {
            line.next = line.end + 1;
        }
        at_ = line.next;
        return true;
    }

private:
    const Units& units_;
    typename Units::Marks marks_;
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
