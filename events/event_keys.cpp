#include "events/event_keys.h"

#include <cstdlib>

#include "core/exceptions.h"
#include "events/church_keys.h"
#include "events/key_parser.h"

namespace hohmodar {
namespace {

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

// The requested date and time, day 1 at midnight, written with the regional separators and no
// leading zeros, as the conversion error shows it.
[[noreturn]] void ThrowInvalidMonth(int year, std::int32_t month, const RegionalSettings& settings)
{
    const char ds = settings.dateSeparator;
    const char ts = settings.timeSeparator;
    std::string when = std::to_string(year) + ds + std::to_string(month) + ds + "1 0" + ts + "0" + ts + "0" +
                       settings.decimalSeparator + "0";
    throw EConvertError("''" + when + "'' is not a valid date and time");
}

// The day "DD.MM" names in the year.
std::optional<Date> DayOfTodayText(std::string_view todayText, int year)
{
    const auto digit = [todayText](std::size_t at) { return todayText[at] >= '0' && todayText[at] <= '9'; };
    if (todayText.size() != 5 || !digit(0) || !digit(1) || todayText[2] != '.' || !digit(3) || !digit(4))
        return std::nullopt;
    const int day = (todayText[0] - '0') * 10 + (todayText[1] - '0');
    const int month = (todayText[3] - '0') * 10 + (todayText[4] - '0');
    if (!IsValidDate(year, month, day))
        return std::nullopt;
    return Date{year, month, day};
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

Date NthWeekdayOfMonth(std::int32_t month, std::int32_t weekday, std::int32_t n, const KeyContext& context)
{
    const std::int64_t w = weekday == 0 ? 7 : weekday;
    const int year = context.clock.Now().date.year;
    if (month < 1 || month > 12)
        ThrowInvalidMonth(year, month, context.settings);

    // Counted in 64 bits: the arithmetic is kept for any weekday and n, not only 1..9 and -9..9,
    // and the result may leave the month or the year.
    const Date first{year, month, 1};
    if (n >= 1) {
        const std::int64_t d = WeekdayOf(first);
        const std::int64_t weeks = w >= d ? std::int64_t{n} - 1 : std::int64_t{n};
        return AddDays(first, (w - d) + 7 * weeks);
    }
    const Date last{year, month, DaysInMonth(year, month)};
    const std::int64_t d = WeekdayOf(last);
    const std::int64_t toLast = w <= d ? w - d : w - d - 7;
    return AddDays(last, toLast + 7 * (1 - std::llabs(n)));
}

namespace {

// The day a church-year key names in the year, only if it lies in that year: Paskha+300 of one year is
// a day of the next, where its day and month would be taken for another day.
std::optional<Date> ChurchDayInYear(const ChurchKey& key, int year)
{
    const auto date = ChurchKeyDate(key, year);
    if (!date || date->year != year)
        return std::nullopt;
    return date;
}

} // namespace

std::optional<Date> ChurchKeyToDate(std::string_view key, const KeyContext& context)
{
    const auto church = ParseChurchKey(key);
    if (!church)
        return std::nullopt;
    return ChurchDayInYear(*church, context.clock.Now().date.year);
}

std::optional<Date> SpanEndInYear(const SpanEnd& end, int year)
{
    if (end.church)
        return ChurchDayInYear(*end.church, year);
    if (!IsValidDate(year, end.month, end.day))
        return std::nullopt;
    return Date{year, end.month, end.day};
}

bool SpanHolds(const SpanKey& span, const Date& day)
{
    if (span.weekdays != 0 && (span.weekdays & (1u << WeekdayOf(day))) == 0)
        return false;
    const auto first = SpanEndInYear(span.first, day.year);
    const auto last = SpanEndInYear(span.last, day.year);
    if (!first || !last)
        return false;
    if (*first <= *last)
        return *first <= day && day <= *last;
    return day >= *first || day <= *last;
}

bool KeyFallsOnToday(std::string_view key, std::string_view todayText, const KeyContext& context)
{
    // Today's text holds no letters, so comparing with it ignoring letter case is plain equality. A
    // key holding "WDM" is never a date: a date holds only digits, blanks and the one separator
    // character. So the rule is tried directly, and the date recognition, which reads the clock,
    // runs only for a key that already equals today's text.
    if (HasRuleMarker(key)) {
        const auto date = RuleToDate(key, context);
        return date && DayMonthText(*date) == todayText;
    }
    // No key of the old kinds holds "..": a span changes the meaning of none.
    if (MayBeSpanKey(key)) {
        const auto span = ParseSpanKey(key);
        const auto today = DayOfTodayText(todayText, context.clock.Now().date.year);
        return span && today && SpanHolds(*span, *today);
    }
    // A date begins with a blank or a digit, so a key that begins with a letter falls on no day
    // under the two old kinds: only such keys reach the church-year kinds, and only those whose
    // first letter may start one pay for their parser.
    if (MayStartChurchKey(key)) {
        const auto date = ChurchKeyToDate(key, context);
        return date && DayMonthText(*date) == todayText;
    }
    return key == todayText && RecognizeDate(key, context).has_value();
}

} // namespace hohmodar
