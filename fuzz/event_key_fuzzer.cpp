// Random keys against the match test, under random dates and regional settings. Besides crashes it
// checks the match test against the plain reading (date first, then rule, then church-year key, then
// span), that a span is never read as a key of another kind and keeps to its weekdays,
// that every date it names is a real one in the rule's weekday, that a feast key's day is its
// offset from a Sunday of the feast's window, and that a Julian key's day is that Julian date by the
// Julian day numbers of both calendars.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "core/clock.h"
#include "core/date.h"
#include "core/exceptions.h"
#include "core/regional_settings.h"
#include "events/church_dates.h"
#include "events/church_keys.h"
#include "events/event_keys.h"
#include "events/key_parser.h"

using namespace hohmodar;

namespace {

constexpr std::size_t kHeader = 8;

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

std::string DayMonth(const Date& date)
{
    std::string text(5, '.');
    text[0] = static_cast<char>('0' + date.day / 10);
    text[1] = static_cast<char>('0' + date.day % 10);
    text[3] = static_cast<char>('0' + date.month / 10);
    text[4] = static_cast<char>('0' + date.month % 10);
    return text;
}

bool SameIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

// The match test in its plain order, as the reference for the shortcut KeyFallsOnToday takes.
bool PlainMatch(std::string_view key, std::string_view today, const KeyContext& context)
{
    if (RecognizeDate(key, context))
        return SameIgnoringAsciiCase(key, today);
    if (const auto date = RuleToDate(key, context))
        return SameIgnoringAsciiCase(DayMonth(*date), today);
    if (const auto date = ChurchKeyToDate(key, context))
        return DayMonth(*date) == today;
    const auto span = ParseSpanKey(key);
    return span && SpanHolds(*span, context.clock.Now().date);
}

// The standard day numbers, counted apart from the code under test.
long JulianDayNumber(int year, int month, int day, bool julianCalendar)
{
    const long a = (14 - month) / 12;
    const long y = year + 4800L - a;
    const long m = month + 12 * a - 3;
    const long common = day + (153 * m + 2) / 5 + 365 * y + y / 4;
    return julianCalendar ? common - 32083 : common - y / 100 + y / 400 - 32045;
}

bool IsJulianDate(int year, int month, int day)
{
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return day >= 1 && day <= kDays[month - 1] + (month == 2 && year % 4 == 0 ? 1 : 0);
}

void CheckChurchKeyDate(const ChurchKey& church, int year, const std::optional<Date>& date)
{
    if (church.kind != ChurchKeyKind::Julian) {
        // A day counted out of the feast's year is no day of it.
        if (!date.has_value())
            return;
        Check(date->year == year);
        const Date feast = AddDays(*date, -church.offset);
        Check(feast.year == year && WeekdayOf(feast) == 7);
        const long number = JulianDayNumber(feast.year, feast.month, feast.day, false);
        const bool julian = church.kind == ChurchKeyKind::OrthodoxPascha;
        Check(number >= JulianDayNumber(year, 3, 22, julian) && number <= JulianDayNumber(year, 4, 25, julian));
        return;
    }
    // The day of the year whose Julian date is the key's, if the year has one.
    const long first = JulianDayNumber(year, 1, 1, false);
    const long last = JulianDayNumber(year, 12, 31, false);
    std::optional<long> expected;
    for (const int julianYear : {year - 1, year, year + 1}) {
        if (!IsJulianDate(julianYear, church.month, church.day))
            continue;
        const long number = JulianDayNumber(julianYear, church.month, church.day, true);
        if (number >= first && number <= last)
            expected = number;
    }
    Check(date.has_value() == expected.has_value());
    if (date)
        Check(JulianDayNumber(date->year, date->month, date->day, false) == *expected);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::uint8_t header[kHeader] = {0x07, 0xD8, 3, 8, '.', 0, ':', ','};
    for (std::size_t i = 0; i < kHeader && i < size; ++i)
        header[i] = data[i];
    const std::string_view key(reinterpret_cast<const char*>(data) + (size < kHeader ? size : kHeader),
                               size < kHeader ? 0 : size - kHeader);

    const int year = (header[0] << 8 | header[1]) % 9999 + 1;
    const int month = header[2] % 12 + 1;
    const int day = header[3] % DaysInMonth(year, month) + 1;
    static const char* const kFormats[] = {"dd.MM.yyyy", "M/d/yyyy", "yyyy-MM-dd", "ggg ee", "", "--", "Dd", "%y"};
    RegionalSettings settings = RussianRegionalSettings();
    settings.dateSeparator = static_cast<char>(header[4]);
    settings.shortDateFormat = kFormats[header[5] % std::size(kFormats)];
    settings.timeSeparator = static_cast<char>(header[6]);
    settings.decimalSeparator = static_cast<char>(header[7]);

    const FixedClock clock({{year, month, day}, 12, 0, 0, 0});
    const KeyContext context{clock, settings};
    const std::string today = TodayText(clock);

    if (const auto date = RecognizeDate(key, context))
        Check(date->year >= 1 && date->year <= 9999 && IsValidDate(date->year, date->month, date->day));

    const auto rule = ParseRuleKey(key);
    bool falls = false;
    try {
        falls = KeyFallsOnToday(key, today, context);
    } catch (const EConvertError& error) {
        Check(rule && (rule->month < 1 || rule->month > 12));
        Check(error.Message().find(" is not a valid date and time") != std::string::npos);
        return 0;
    }
    Check(falls == PlainMatch(key, today, context));
    const auto church = ParseChurchKey(key);
    // The day only matters through its text, so any fixed key that falls today names today's day.
    if (falls && !rule && !church && !ParseSpanKey(key))
        Check(SameIgnoringAsciiCase(key, today));

    if (church) {
        // A church-year key is never read as one of the old kinds.
        Check(!rule && !RecognizeDate(key, context) && MayStartChurchKey(key));
        const auto date = ChurchKeyToDate(key, context);
        CheckChurchKeyDate(*church, year, date);
        Check(falls == (date && DayMonth(*date) == today));
        Check(ParseChurchKey(ChurchKeyText(*church)) == church);
    }

    if (const auto span = ParseSpanKey(key)) {
        Check(!rule && !church && !RecognizeDate(key, context) && MayBeSpanKey(key));
        const Date now = clock.Now().date;
        if (falls && span->weekdays != 0)
            Check((span->weekdays >> WeekdayOf(now)) & 1u);
        // Both ends are days of the year, or the span holds on none of it.
        const auto first = SpanEndInYear(span->first, year);
        const auto last = SpanEndInYear(span->last, year);
        if (falls)
            Check(first && last && first->year == year && last->year == year);
    }

    if (rule && rule->month >= 1 && rule->month <= 12) {
        const Date date = NthWeekdayOfMonth(rule->month, rule->weekday, rule->occurrence, context);
        Check(IsValidDate(date.year, date.month, date.day));
        Check(WeekdayOf(date) % 7 == rule->weekday % 7);
        Check(falls == (DayMonth(date) == today));
    }
    return 0;
}
