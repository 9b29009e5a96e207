#include "events/date_line.h"

#include "events/windows1251.h"

namespace hohmodar {
namespace {

std::string Padded(int value, int width)
{
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width)
        digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    return digits;
}

} // namespace

std::string DateLine(const LocalDateTime& now, const RegionalSettings& settings)
{
    static const std::string kOpening = Windows1251("На часах ");
    const Date& date = now.date;
    std::string line = kOpening;
    line += settings.longDayNames[static_cast<std::size_t>(WeekdayOf(date) - 1)];
    line += ", " + std::to_string(date.day) + ' ';
    line += settings.longMonthNames[static_cast<std::size_t>(date.month - 1)];
    line += ' ' + Padded(date.year, 4) + ", " + Padded(now.hour, 2) + settings.timeSeparator +
            Padded(now.minute, 2) + '.';
    return line;
}

} // namespace hohmodar
