#include "core/date.h"

#include <chrono>

namespace hohmodar {
namespace {

std::chrono::sys_days DaysOf(const Date& date)
{
    return std::chrono::year{date.year} / date.month / date.day;
}

} // namespace

bool IsLeapYear(int year)
{
    return std::chrono::year{year}.is_leap();
}

int DaysInMonth(int year, int month)
{
    return static_cast<int>(static_cast<unsigned>((std::chrono::year{year} / month / std::chrono::last).day()));
}

bool IsValidDate(int year, int month, int day)
{
    return month >= 1 && month <= 12 && day >= 1 && (std::chrono::year{year} / month / day).ok();
}

std::int64_t DayNumber(const Date& date)
{
    return DaysOf(date).time_since_epoch().count();
}

Date DateFromDayNumber(std::int64_t dayNumber)
{
    const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{dayNumber}}};
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day()))};
}

Date AddDays(const Date& date, std::int64_t days)
{
    return DateFromDayNumber(DayNumber(date) + days);
}

int WeekdayOf(const Date& date)
{
    return static_cast<int>(std::chrono::weekday{DaysOf(date)}.iso_encoding());
}

} // namespace hohmodar
