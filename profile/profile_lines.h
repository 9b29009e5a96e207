#pragma once
#include <cstddef>
#include <cstring>
#include <string_view>

// The line grammar of profile text, as profile/profile_reader.h states it: how text splits into lines
// and what each line is. The reader runs it over narrow text; the writer over the file's own code
// units, one byte a unit, so that it can keep every other byte.

namespace hohmodar {

// One line: its content [begin, end), of which [begin, said) counts (a NUL ends it), and its line
// break [end, next).
struct LineSpan {
    std::size_t begin = 0;
    std::size_t said = 0;
    std::size_t end = 0;
    std::size_t next = 0;
    bool HasBreak() const { return next > end; }
};

// Splits text at CR LF, LF and CR. Where the next CR, LF and NUL stand is remembered, so each is
// searched for once over the text: a text that uses only one kind of break is not searched to its end
// for the other at every line, nor a text without NULs for a NUL.
class LineSplitter {
public:
    explicit LineSplitter(std::string_view text) : text_(text) {}

    bool Next(LineSpan& line)
    {
        if (at_ >= text_.size())
            return false;
        line.begin = at_;
        const std::size_t lf = Find('\n', lf_);
        const std::size_t cr = Find('\r', cr_);
        line.end = lf < cr ? lf : cr;
        const std::size_t nul = Find('\0', nul_);
        line.said = nul < line.end ? nul : line.end;
        const bool crLf = line.end + 1 < text_.size() && text_[line.end] == '\r' && text_[line.end + 1] == '\n';
        line.next = line.end == text_.size() ? line.end : line.end + (crLf ? 2 : 1);
        at_ = line.next;
        return true;
    }

private:
    std::size_t Find(char c, std::size_t& known) const
    {
        if (known < at_ || known == kUnknown) {
            const void* found = std::memchr(text_.data() + at_, c, text_.size() - at_);
            known = found ? static_cast<std::size_t>(static_cast<const char*>(found) - text_.data()) : text_.size();
        }
        return known;
    }

    static constexpr std::size_t kUnknown = static_cast<std::size_t>(-1);
    std::string_view text_;
    std::size_t at_ = 0;
    std::size_t lf_ = kUnknown;
    std::size_t cr_ = kUnknown;
    std::size_t nul_ = kUnknown;
};

inline bool IsProfileBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

// The text without the blanks at either end.
inline std::string_view TrimProfileBlanks(std::string_view text)
{
    while (!text.empty() && IsProfileBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsProfileBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// A value of two or more characters between the same quotes (" or ').
inline bool IsInQuotePair(std::string_view value)
{
    return value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front();
}

// After trimming, a value in a quote pair loses that pair.
inline std::string_view WithoutQuotePair(std::string_view value)
{
    return IsInQuotePair(value) ? value.substr(1, value.size() - 2) : value;
}

// What a line is, with its name and its value (trimmed, before the quote rule) as views into the text.
struct LineShape {
    enum class Kind { Blank, Comment, Header, Key, Other };
    Kind kind = Kind::Blank;
    std::string_view name;
    std::string_view value;
};

inline LineShape ShapeOf(std::string_view text, const LineSpan& line)
{
    const std::string_view said = TrimProfileBlanks(text.substr(line.begin, line.said - line.begin));
    if (said.empty())
        return {};
    if (said.front() == '[') {
        const std::size_t close = said.rfind(']');
        if (close != 0 && close != std::string_view::npos)
            return {LineShape::Kind::Header, TrimProfileBlanks(said.substr(1, close - 1)), {}};
    } else if (said.front() == ';') {
        return {LineShape::Kind::Comment, {}, {}};
    }
    const std::size_t equals = said.find('=');
    if (equals == std::string_view::npos)
        return {LineShape::Kind::Other, {}, {}};
    return {LineShape::Kind::Key, TrimProfileBlanks(said.substr(0, equals)), TrimProfileBlanks(said.substr(equals + 1))};
}

} // namespace hohmodar
