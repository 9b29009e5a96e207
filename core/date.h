#pragma once
#include <cstdint>

namespace hohmodar {

// A whole day of the proleptic Gregorian calendar.
struct Date {
    int year = 1;
    int month = 1; // 1..12
    int day = 1;   // 1..31

    friend bool operator==(const Date&, const Date&) = default;
};

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);
bool IsValidDate(int year, int month, int day);

// Days since 1970-01-01 (negative before it).
std::int64_t DayNumber(const Date& date);
Date DateFromDayNumber(std::int64_t dayNumber);
Date AddDays(const Date& date, std::int64_t days);

// 1 = Monday ... 7 = Sunday.
int WeekdayOf(const Date& date);

} // namespace hohmodar
