#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/regional_settings.h"

namespace hohmodar {

// The fields of a "WDM" rule key, as read; the calendar meaning lives in NthWeekdayOfMonth.
struct WeekdayRule {
    std::int32_t weekday = 1;    // 0..9 from a well-formed key; 0 and 7 are Sunday
    std::int32_t occurrence = 1; // -9..9; negative counts from the month's end
    std::int32_t month = 1;      // any integer; only 1..12 name a month

    friend bool operator==(const WeekdayRule&, const WeekdayRule&) = default;
};

// True when "WDM", in exactly that case, stands anywhere in the key.
bool HasRuleMarker(std::string_view key);

// Nothing when the key holds no "WDM" (in exactly that case); otherwise the fields, each malformed
// one taking its default.
std::optional<WeekdayRule> ParseRuleKey(std::string_view key);

// The numbers of a key read as a date, before the calendar check; the year is nothing when the key
// gives only two numbers.
struct DateKeyNumbers {
    int day = 0;
    int month = 0;
    std::optional<int> year;
    int yearDigits = 0;
};

std::optional<DateKeyNumbers> ParseDateKey(std::string_view key, char dateSeparator, DateOrder order);

} // namespace hohmodar
