#pragma once
#include <optional>

#include "core/date.h"

namespace hohmodar {

// The years every function here accepts; a year outside raises std::out_of_range.
inline constexpr int kChurchFirstYear = 1;
inline constexpr int kChurchLastYear = 9999;

// Pascha by the Julian reckoning, as the Gregorian date it falls on. The reckoning itself holds for
// every year; before 1583 the result is a proleptic Gregorian date, as is every Date. The Julian
// calendar falls behind by three days every four hundred years, so the Gregorian date drifts later:
// Pascha first falls in June in 5175 and in July in 9184.
Date OrthodoxPascha(int year);

// Easter by the Gregorian reckoning. Before 1583 nobody kept it: those years get the Gregorian rule
// run backwards over the proleptic calendar, a well-defined date that no church used.
Date WesternEaster(int year);

// Every fourth year, with no exception for the hundreds; true for year 0 and the negative multiples
// of four as well.
bool IsJulianLeapYear(int year);

// The Gregorian date of the day whose Julian date is day.month.year. Raises std::invalid_argument
// when the Julian date does not exist (31.04, 29.02 of 2023) and std::out_of_range for a year
// outside kChurchFirstYear..kChurchLastYear.
Date GregorianFromJulian(int year, int month, int day);

// The day of gregorianYear whose Julian date is day.month. Nothing when the Julian calendar has no
// such day that year: never (31.02, month 13), outside its leap years (29.02), or when the Julian
// date of one year falls before the Gregorian year starts and that of the next after it ends (18.12
// in 2100). Raises std::out_of_range for a year outside kChurchFirstYear..kChurchLastYear.
std::optional<Date> JulianDayInYear(int day, int month, int gregorianYear);

} // namespace hohmodar
