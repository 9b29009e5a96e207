#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/clock.h"
#include "core/date.h"
#include "core/regional_settings.h"
#include "events/key_parser.h"

namespace hohmodar {

// What the match test needs besides the key: the clock (read for the current year at each call) and
// the user's regional settings.
struct KeyContext {
    const Clock& clock;
    const RegionalSettings& settings;
};

// Today's date as "DD.MM" (the full stop is fixed, not the regional separator).
std::string TodayText(const Clock& clock);

// True when the entry with this key falls on the day whose "DD.MM" text is todayText.
bool KeyFallsOnToday(std::string_view key, std::string_view todayText, const KeyContext& context);

// The key read as a date by the regional date separator and order, or nothing.
std::optional<Date> RecognizeDate(std::string_view key, const KeyContext& context);

// Nothing when the key holds no "WDM"; otherwise the date its rule names in the current year.
std::optional<Date> RuleToDate(std::string_view key, const KeyContext& context);

// Nothing unless the key is a church-year key (Paskha, Easter, JDD.MM); otherwise the day it names
// in the current year, nothing when that year has none (J29.02 outside the Julian leap years, a feast
// moved by its offset into another year). Raises std::out_of_range for a current year outside 1..9999.
std::optional<Date> ChurchKeyToDate(std::string_view key, const KeyContext& context);

// The day a span's end names in the year: as its church-year key names it, or the fixed day if the year
// has it.
std::optional<Date> SpanEndInYear(const SpanEnd& end, int year);

// True when the day lies in the span, both ends evaluated in the day's year, on one of its weekdays. A
// span whose last day comes before its first runs over the turn of the year: it holds from the first to
// the year's end and from the year's start to the last. A span an end of which the year lacks holds on
// no day of it.
bool SpanHolds(const SpanKey& span, const Date& day);

// The n-th (n < 0: n-th from last; 0: a week after the last) weekday w of month m in the current year.
// Raises EConvertError for a month outside 1..12.
Date NthWeekdayOfMonth(std::int32_t month, std::int32_t weekday, std::int32_t n, const KeyContext& context);

} // namespace hohmodar
