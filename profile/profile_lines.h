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

    // The first unit in [from, to) that equals unit, or to.
    std::size_t Find(unsigned unit, std::size_t from, std::size_t to) const
    {
        if (from >= to)
            return to;
        const void* hit = std::memchr(bytes_.data() + from, static_cast<int>(unit), to - from);
        return hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - bytes_.data()) : to;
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
    std::size_t Find(unsigned unit, std::size_t from, std::size_t to) const
    {
        while (from < to && At(from) != unit)
            ++from;
        return from;
    }

private:
    std::string_view bytes_;
    bool bigEndian_;
};

// One line: its content [begin, end) and its line break [end, next).
struct LineSpan {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::size_t next = 0;
    bool HasBreak() const { return next > end; }
};

// Splits text at CR LF, LF and CR. The next CR and the next LF are each searched once and kept, so a
// file with only one kind of break is still split in linear time.
template <typename Units>
class LineSplitter {
public:
    explicit LineSplitter(const Units& units) : units_(units) {}

    bool Next(LineSpan& line)
    {
        const std::size_t size = units_.Size();
        if (at_ >= size)
            return false;
        if (nextCr_ < at_ || !searched_)
            nextCr_ = units_.Find('\r', at_, size);
        if (nextLf_ < at_ || !searched_)
            nextLf_ = units_.Find('\n', at_, size);
        searched_ = true;
        line.begin = at_;
        line.end = nextCr_ < nextLf_ ? nextCr_ : nextLf_;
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
    std::size_t at_ = 0;
    std::size_t nextCr_ = 0;
    std::size_t nextLf_ = 0;
    bool searched_ = false;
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
    const std::size_t end = units.Find(0, line.begin, line.end); // a NUL ends what the line says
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

    const std::size_t equals = units.Find('=', first, end);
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
