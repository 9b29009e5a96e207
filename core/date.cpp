/*
 * Converts Date to and from std::chrono's calendar types, so that day arithmetic, month lengths,
 * validity and weekdays all come from the standard library.
 */
#include "core/date.h"

namespace hohmodar {

std::chrono::sys_days DaysOf(const Date& date)
{
    // A day past the month's end still converts, counted on from day 1: 31 February gives 3 March
    // in a non-leap year.
    return std::chrono::year{date.year} / date.month / date.day;
}

Date DateOf(std::chrono::sys_days day)
{
    const std::chrono::year_month_day date{day};
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day()))};
}

int DaysInMonth(int year, int month)
{
    return static_cast<int>(static_cast<unsigned>((std::chrono::year{year} / month / std::chrono::last).day()));
}

bool IsValidDate(int year, int month, int day)
{
    // Month and day are bounded before they become unsigned, so a negative value never reaches
    // chrono.
    return month >= 1 && month <= 12 && day >= 1 && (std::chrono::year{year} / month / day).ok();
}

Date AddDays(const Date& date, std::int64_t days)
{
    return DateOf(DaysOf(date) + std::chrono::days{days});
}

int WeekdayOf(const Date& date)
{
    // iso_encoding gives Sunday 7, where the plain encoding gives 0.
    return static_cast<int>(std::chrono::weekday{DaysOf(date)}.iso_encoding());
}

} // namespace hohmodar
