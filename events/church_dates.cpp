// The feasts by Meeus' Julian algorithm (Orthodox) and the anonymous Gregorian algorithm of Meeus,
// Jones and Butcher (Western), both from J. Meeus, "Astronomical Algorithms", chapter 8.
#include "events/church_dates.h"

#include <chrono>
#include <stdexcept>
#include <string>

namespace hohmodar {
namespace {

namespace chr = std::chrono;

void RequireSupportedYear(int year)
{
    if (year < kChurchFirstYear || year > kChurchLastYear)
        throw std::out_of_range("year " + std::to_string(year) + " is outside " + std::to_string(kChurchFirstYear) +
                                ".." + std::to_string(kChurchLastYear));
}

int FloorDiv(int a, int b)
{
    return a / b - (a % b < 0 ? 1 : 0);
}

bool IsValidJulianDate(int year, int month, int day)
{
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12 || day < 1)
        return false;
    return day <= kDays[month - 1] + (month == 2 && IsJulianLeapYear(year) ? 1 : 0);
}

// For a valid Julian date of the years 0..10000, one beyond each end of the supported years. The
// calendars part by the Julian leap days of the hundreds that are not multiples of 400, counted in
// years that begin in March so that 29.02 belongs with the year before. Counting from the 1st keeps
// that 29.02, missing from a Gregorian hundred, one day after the 28th.
Date JulianToGregorian(int year, int month, int day)
{
    const int marchYear = year - (month <= 2 ? 1 : 0);
    const int daysApart = FloorDiv(marchYear, 100) - FloorDiv(marchYear, 400) - 2;
    const chr::sys_days sameNumbers =
        chr::sys_days{chr::year{year} / chr::month{static_cast<unsigned>(month)} / 1} + chr::days{day - 1};
    return DateOf(sameNumbers + chr::days{daysApart});
}

} // namespace

Date OrthodoxPascha(int year)
{
    RequireSupportedYear(year);
    const int a = year % 4;
    const int b = year % 7;
    const int c = year % 19;
    const int d = (19 * c + 15) % 30;
    const int e = (2 * a + 4 * b - d + 34) % 7;
    const int month = (d + e + 114) / 31;
    const int day = (d + e + 114) % 31 + 1;
    return JulianToGregorian(year, month, day);
}

Date WesternEaster(int year)
{
    RequireSupportedYear(year);
    const int a = year % 19;
    const int b = year / 100;
    const int c = year % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int month = (h + l - 7 * m + 114) / 31;
    const int day = (h + l - 7 * m + 114) % 31 + 1;
    return {year, month, day};
}

bool IsJulianLeapYear(int year)
{
    return year % 4 == 0;
}

Date GregorianFromJulian(int year, int month, int day)
{
    RequireSupportedYear(year);
    if (!IsValidJulianDate(year, month, day))
        throw std::invalid_argument("no Julian date " + std::to_string(day) + "." + std::to_string(month) + "." +
                                    std::to_string(year));
    return JulianToGregorian(year, month, day);
}

std::optional<Date> JulianDayInYear(int day, int month, int gregorianYear)
{
    RequireSupportedYear(gregorianYear);
    // The Gregorian date runs from 2 days before the Julian one (year 1) to 73 days after it (9999),
    // far less than a year: the day comes from the Julian year of the same number or one next to it,
    // and from at most one of them.
    for (const int julianYear : {gregorianYear - 1, gregorianYear, gregorianYear + 1}) {
        if (!IsValidJulianDate(julianYear, month, day))
            continue;
        const Date date = JulianToGregorian(julianYear, month, day);
        if (date.year == gregorianYear)
            return date;
    }
    return std::nullopt;
}

} // namespace hohmodar
