#pragma once
#include <chrono>
#include <cstdint>

namespace hohmodar {

// A whole day of the proleptic Gregorian calendar.
struct Date {
    int year = 1;
    int month = 1; // 1..12
    int day = 1;   // 1..31

    friend auto operator<=>(const Date&, const Date&) = default;
};

// The same day in the standard library's calendar types, for arithmetic in days.
std::chrono::sys_days DaysOf(const Date& date);
Date DateOf(std::chrono::sys_days day);

int DaysInMonth(int year, int month);
bool IsValidDate(int year, int month, int day);

// The date that many days later (earlier for a negative count).
Date AddDays(const Date& date, std::int64_t days);

// 1 = Monday ... 7 = Sunday.
int WeekdayOf(const Date& date);

} // namespace hohmodar
