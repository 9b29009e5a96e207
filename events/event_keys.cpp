#include "events/event_keys.h"

#include "events/key_parser.h"

namespace hohmodar {
namespace {

bool SameTextIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z')
            x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = static_cast<char>(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}

std::string DayMonthText(const Date& date)
{
    const auto digit = [](int value) { return static_cast<char>('0' + value % 10); };
    return {digit(date.day / 10), digit(date.day), '.', digit(date.month / 10), digit(date.month)};
}

// A year of one or two digits lands in the hundred years that begin 50 years before the current one.
int WindowedYear(int year, int currentYear)
{
    const int base = currentYear - 50;
    int windowed = year + base / 100 * 100;
    if (windowed < base)
        windowed += 100;
    return windowed;
}

} // namespace

std::string TodayText(const Clock& clock)
{
    return DayMonthText(clock.Now().date);
}

std::optional<Date> RecognizeDate(std::string_view key, const KeyContext& context)
{
    const RegionalSettings& settings = context.settings;
    const auto numbers = ParseDateKey(key, settings.dateSeparator, DateOrderOf(settings.shortDateFormat));
    if (!numbers)
        return std::nullopt;
    const int currentYear = context.clock.Now().date.year;
    int year = numbers->year.value_or(currentYear);
    if (numbers->year && numbers->yearDigits <= 2)
        year = WindowedYear(year, currentYear);
    if (year < 1 || year > 9999 || !IsValidDate(year, numbers->month, numbers->day))
        return std::nullopt;
    return Date{year, numbers->month, numbers->day};
}

std::optional<Date> RuleToDate(std::string_view key, const KeyContext& context)
{
    const auto rule = ParseRuleKey(key);
    if (!rule)
        return std::nullopt;
    return NthWeekdayOfMonth(rule->month, rule->weekday, rule->occurrence, context);
}

bool KeyFallsOnToday(std::string_view key, std::string_view todayText, const KeyContext& context)
{
    // A key holding "WDM" is never a date: a date holds only digits, blanks and the one separator
    // character. So the rule is tried directly, and the date recognition, which reads the clock,
    // runs only for a key that already equals today's text.
    if (HasRuleMarker(key)) {
        const auto date = RuleToDate(key, context);
        return date && SameTextIgnoringCase(DayMonthText(*date), todayText);
    }
    return SameTextIgnoringCase(key, todayText) && RecognizeDate(key, context).has_value();
}

} // namespace hohmodar
