#pragma once
#include <string>

#include "core/clock.h"
#include "core/date.h"
#include "core/regional_settings.h"

namespace hohmodar {

// "На часах dddd, d mmmm yyyy, hh:nn." with the locale's weekday and nominative month names and its
// time separator; narrow text.
std::string DateLine(const LocalDateTime& now, const RegionalSettings& settings);

// The first line of a chosen day's report, "Четверг, 7 января 2027 года": the weekday capitalised,
// the month in the genitive. The names are the program's own Russian, not the locale's, since no
// locale gives these forms; narrow text in Windows-1251.
std::string ChosenDayLine(const Date& day);

} // namespace hohmodar
