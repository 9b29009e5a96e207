#pragma once
#include <string>

#include "core/clock.h"
#include "core/regional_settings.h"

namespace hohmodar {

// "На часах dddd, d mmmm yyyy, hh:nn." with the locale's weekday and nominative month names and its
// time separator; narrow text.
std::string DateLine(const LocalDateTime& now, const RegionalSettings& settings);

} // namespace hohmodar
