/*
 * Writes the first line of a day report. For a chosen day it uses the program's own Russian names;
 * for today it uses the regional names and the time. Both take weekday tables Monday first,
 * indexed by WeekdayOf minus one, and month tables by month minus one.
 */
#include "events/date_line.h"

#include "events/windows1251.h"

namespace hohmodar {
namespace {

// Pads with zeros on the left up to width and never cuts: 7 at width 2 gives "07", and 12345 at
// width 4 stays "12345".
std::string Padded(int value, int width)
{
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width)
        digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    return digits;
}

} // namespace

std::string ChosenDayLine(const Date& day)
{
    // Converted to Windows-1251 once, on the first call.
    static const std::string kWeekdays[7] = {
        Windows1251("Понедельник"), Windows1251("Вторник"), Windows1251("Среда"),   Windows1251("Четверг"),
        Windows1251("Пятница"),     Windows1251("Суббота"), Windows1251("Воскресенье"),
    };
    static const std::string kMonths[12] = {
        Windows1251("января"),   Windows1251("февраля"), Windows1251("марта"),  Windows1251("апреля"),
        Windows1251("мая"),      Windows1251("июня"),    Windows1251("июля"),   Windows1251("августа"),
        Windows1251("сентября"), Windows1251("октября"), Windows1251("ноября"), Windows1251("декабря"),
    };
    static const std::string kYear = Windows1251(" года");
    // The day number is not padded, unlike DateLine's year and time.
    return kWeekdays[WeekdayOf(day) - 1] + ", " + std::to_string(day.day) + ' ' + kMonths[day.month - 1] + ' ' +
           std::to_string(day.year) + kYear;
}

std::string DateLine(const LocalDateTime& now, const RegionalSettings& settings)
{
    static const std::string kOpening = Windows1251("На часах ");
    const Date& date = now.date;
    std::string line = kOpening;
    // The regional day names are taken in the same Monday-first order.
    line += settings.longDayNames[static_cast<std::size_t>(WeekdayOf(date) - 1)];
    line += ", " + std::to_string(date.day) + ' ';
    line += settings.longMonthNames[static_cast<std::size_t>(date.month - 1)];
    // The year is padded to four digits, hour and minute to two. With ':' as the separator, 9:05
    // in year 987 ends the line "0987, 09:05.".
    line += ' ' + Padded(date.year, 4) + ", " + Padded(now.hour, 2) + settings.timeSeparator +
            Padded(now.minute, 2) + '.';
    return line;
}

} // namespace hohmodar
