#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/environment.h"

namespace hohmodar {

// The user's regional settings that the day report and the key recognition follow. Texts are narrow
// text in the program's code page.
struct RegionalSettings {
    char dateSeparator = '.';
    std::string shortDateFormat = "dd.MM.yyyy";
    char timeSeparator = ':';
    char decimalSeparator = ',';
    std::array<std::string, 7> longDayNames;    // [0] Monday ... [6] Sunday
    std::array<std::string, 12> longMonthNames; // [0] January ... [11] December, the nominative form
};

enum class DateOrder { DayMonthYear, MonthDayYear, YearMonthDay };

// Whichever of d, m, y and e (either case) comes first in the short date format decides the order;
// a format with none of them reads month first.
DateOrder DateOrderOf(const std::string& shortDateFormat);

// Settings of a Russian system, in Windows-1251: the program's usual setting and the tests' default.
RegionalSettings RussianRegionalSettings();

// Whether a locale name names C or POSIX, in any encoding or modifier (C.UTF-8, say).
bool IsCOrPosixLocale(std::string_view name);

// The locale whose settings dates follow: LC_ALL, else LC_TIME, else LANG, the first that is set and
// not empty. Nothing where that names no locale, or C or POSIX (in any encoding, such as C.UTF-8):
// the program then takes Russian settings, the language of its whole interface.
std::optional<std::string> DateLocaleName(const EnvironmentLookup& environment);

} // namespace hohmodar
