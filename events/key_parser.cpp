// The two kinds of event-date key. Parsing stops at fields; what day they name is worked out apart
// (NthWeekdayOfMonth for rules, the calendar check in RecognizeDate for dates).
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
#include "events/key_parser.h"

#include "core/int_or_default.h"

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
