// The event-date keys. Parsing stops at fields; what day they name is worked out apart
// (NthWeekdayOfMonth for rules, the calendar check in RecognizeDate for dates, ChurchKeyDate for the
// church year). The match test tries them in this order: a date, a rule, a church-year key, so a
// key that either of the first two reads keeps that meaning.
//
// Date key (sep = the regional date separator; blanks = spaces, allowed before every number and
// separator and at the end; a number reads digits while its value is below 1000):
//
//   field            form                         example (sep ".", day-month-year)
//   first number     digits                       "08" of 08.03
//   sep              one character                "."
//   second number    digits                       "03"
//   [sep third]      digits: the year, optional   "2008" of 08.03.2008; "08" -> 2008 (window)
//   [sep]            after a year only            08.03.2008.
//
//   The short date format's first d, m, y or e says which number is the day, month and year;
//   with two numbers, day-month-year reads day then month, the two other orders month then day.
//
// Rule key (the first three characters dropped, whatever they are, once "WDM" stands anywhere):
//
//   field        width                               default when not an integer   example
//   weekday w    1                                   1                             WDM7-1.11 -> 7
//   occurrence   2 if it starts with "-", else 1     1 (two wide), -1 (one wide)   WDM7-1.11 -> -1
//   separator    1, any character                    -                             WDM72/07 -> "/"
//   month m      all the rest                        1                             WDM72.07 -> 7
//
//   Fields past the end of the key are empty and so take their defaults: "WDM" alone is
//   (1, -1, 1). Every field is read with IntOrDefault, so "WDM71.$C" names December.
//
// Church-year key (letter case ignored; the whole key, with no blanks and no defaults):
//
//   kind           form                                   example -> fields
//   Pascha         "paskha" [sign, 1 to 3 digits]         Paskha       -> OrthodoxPascha, offset 0
//                                                         paskha+49    -> OrthodoxPascha, offset 49
//   Easter         "easter" [sign, 1 to 3 digits]         EASTER-2     -> WesternEaster, offset -2
//   Julian date    "j", 2 digits, ".", 2 digits           j07.01       -> Julian, day 7, month 1
//
//   sign is "+" or "-". The Julian day must exist in its month in a leap year: J29.02 is a key,
//   J31.02 and J00.01 are not. The "." and the day-then-month order are fixed, whatever the
//   regional settings say. A church-year key begins with a letter, and a date never does.
#include "events/key_parser.h"

#include <initializer_list>
#include <utility>

#include "core/date.h"
#include "core/int_or_default.h"
#include "core/narrow_text.h"
#include "profile/name_fold.h"

namespace hohmodar {
namespace {

constexpr std::string_view kRuleMarker = "WDM";

// Takes up to count characters off the front of text; fewer when it is shorter.
std::string_view Take(std::string_view& text, std::size_t count)
{
    const std::string_view field = text.substr(0, count);
    text.remove_prefix(field.size());
    return field;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Takes the word off the front of text when text starts with it in any letter case.
bool TakeWord(std::string_view& text, std::string_view word)
{
    if (!NamesEqual(text.substr(0, word.size()), word, FoldTableFor(SelectedCodePage())))
        return false;
    text.remove_prefix(word.size());
    return true;
}

std::optional<ChurchKey> JulianDayMonth(std::string_view text)
{
    if (text.size() != 5 || !IsDigit(text[0]) || !IsDigit(text[1]) || text[2] != '.' || !IsDigit(text[3]) ||
        !IsDigit(text[4]))
        return std::nullopt;
    const int day = (text[0] - '0') * 10 + (text[1] - '0');
    const int month = (text[3] - '0') * 10 + (text[4] - '0');
    // A day of the month in a leap year: 29.02 is one.
    if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(2024, month))
        return std::nullopt;
    return ChurchKey{ChurchKeyKind::Julian, 0, day, month};
}

class DateScanner {
public:
    explicit DateScanner(std::string_view text) : text_(text) {}

    void SkipBlanks()
    {
        while (at_ < text_.size() && text_[at_] == ' ')
            ++at_;
    }

    bool Number(int& value, int& digits)
    {
        SkipBlanks();
        const std::size_t start = at_;
        int n = 0;
        while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9' && n < 1000) {
            n = n * 10 + (text_[at_] - '0');
            ++at_;
        }
        if (at_ == start)
            return false;
        value = n;
        digits = static_cast<int>(at_ - start);
        return true;
    }

    bool Char(char c)
    {
        SkipBlanks();
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }

    bool AtEnd()
    {
        SkipBlanks();
        return at_ == text_.size();
    }

private:
    std::string_view text_;
    std::size_t at_ = 0;
};

} // namespace

std::optional<int> FeastOffset(std::string_view text)
{
    if (text.empty())
        return 0;
    if ((text.front() != '+' && text.front() != '-') || text.size() < 2 || text.size() > 4)
        return std::nullopt;
    int value = 0;
    for (const char c : text.substr(1)) {
        if (!IsDigit(c))
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return text.front() == '-' ? -value : value;
}


// A plain loop: keys are a few characters long, too short for a library search to pay off.
bool HasRuleMarker(std::string_view key)
{
    for (std::size_t i = 0; i + kRuleMarker.size() <= key.size(); ++i)
        if (key[i] == 'W' && key[i + 1] == 'D' && key[i + 2] == 'M')
            return true;
    return false;
}

std::optional<WeekdayRule> ParseRuleKey(std::string_view key)
{
    if (!HasRuleMarker(key))
        return std::nullopt;
    std::string_view rest = key;
    Take(rest, kRuleMarker.size());

    WeekdayRule rule;
    rule.weekday = IntOrDefault(Take(rest, 1), 1);
    if (!rest.empty() && rest.front() == '-')
        rule.occurrence = IntOrDefault(Take(rest, 2), 1);
    else
        rule.occurrence = IntOrDefault(Take(rest, 1), -1);
    Take(rest, 1);
    rule.month = IntOrDefault(rest, 1);
    return rule;
}

bool MayStartChurchKey(std::string_view key)
{
    if (key.empty())
        return false;
    // The ASCII letters' cases differ in one bit; the report asks this of every key, so it stays a
    // look at one byte.
    const char first = static_cast<char>(key.front() | 0x20);
    return first == (kPaskhaWord.front() | 0x20) || first == (kEasterWord.front() | 0x20) || first == 'j';
}

std::optional<ChurchKey> ParseChurchKey(std::string_view key)
{
    std::string_view rest = key;
    for (const auto& [word, kind] : {std::pair{kPaskhaWord, ChurchKeyKind::OrthodoxPascha},
                                     std::pair{kEasterWord, ChurchKeyKind::WesternEaster}}) {
        if (TakeWord(rest, word)) {
            const auto offset = FeastOffset(rest);
            if (!offset)
                return std::nullopt;
            return ChurchKey{kind, *offset, 0, 0};
        }
    }
    if (TakeWord(rest, "j"))
        return JulianDayMonth(rest);
    return std::nullopt;
}

std::optional<SpanEnd> ParseSpanEnd(std::string_view text)
{
    if (const auto church = ParseChurchKey(text))
        return SpanEnd{church, 0, 0};
    if (const auto fixed = JulianDayMonth(text)) // the same form as the Julian key's date
        return SpanEnd{std::nullopt, fixed->day, fixed->month};
    return std::nullopt;
}

bool MayBeSpanKey(std::string_view key)
{
    return key.find("..") != std::string_view::npos;
}

std::optional<SpanKey> ParseSpanKey(std::string_view key)
{
    const std::size_t dots = key.find("..");
    if (dots == std::string_view::npos)
        return std::nullopt;
    const std::size_t at = key.find('@', dots);
    const std::string_view firstText = key.substr(0, dots);
    const std::string_view lastText = key.substr(dots + 2, at == std::string_view::npos ? std::string_view::npos : at - dots - 2);
    const auto first = ParseSpanEnd(firstText);
    const auto last = ParseSpanEnd(lastText);
    if (!first || !last)
        return std::nullopt;
    SpanKey span{*first, *last, 0};
    if (at == std::string_view::npos)
        return span;
    // One or more weekday digits, separated by single commas.
    const std::string_view list = key.substr(at + 1);
    for (std::size_t i = 0; i < list.size(); i += 2) {
        if (list[i] < '0' || list[i] > '7' || (i + 1 < list.size() && list[i + 1] != ','))
            return std::nullopt;
        const int weekday = list[i] == '0' ? 7 : list[i] - '0';
        span.weekdays |= 1u << weekday;
    }
    if (list.empty() || list.back() == ',')
        return std::nullopt;
    return span;
}

std::optional<DateKeyNumbers> ParseDateKey(std::string_view key, char dateSeparator, DateOrder order)
{
    DateScanner scan(key);
    int first = 0, second = 0, third = 0;
    int firstDigits = 0, secondDigits = 0, thirdDigits = 0;
    if (!scan.Number(first, firstDigits) || !scan.Char(dateSeparator) || !scan.Number(second, secondDigits))
        return std::nullopt;

    DateKeyNumbers numbers;
    if (scan.Char(dateSeparator)) {
        if (!scan.Number(third, thirdDigits))
            return std::nullopt;
        switch (order) {
        case DateOrder::DayMonthYear:
            numbers = {first, second, third, thirdDigits};
            break;
        case DateOrder::MonthDayYear:
            numbers = {second, first, third, thirdDigits};
            break;
        case DateOrder::YearMonthDay:
            numbers = {third, second, first, firstDigits};
            break;
        }
        scan.Char(dateSeparator);
    } else if (order == DateOrder::DayMonthYear) {
        numbers = {first, second, std::nullopt, 0};
    } else {
        numbers = {second, first, std::nullopt, 0};
    }
    if (!scan.AtEnd())
        return std::nullopt;
    return numbers;
}

} // namespace hohmodar
