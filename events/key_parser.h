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

// The feasts' names as an event file writes them; a key may hold them in any letter case.
inline constexpr std::string_view kPaskhaWord = "Paskha";
inline constexpr std::string_view kEasterWord = "Easter";

enum class ChurchKeyKind {
    OrthodoxPascha, // "Paskha", "Paskha+N", "Paskha-N"
    WesternEaster,  // "Easter", "Easter+N", "Easter-N"
    Julian,         // "JDD.MM"
};

// The fields of a church-year key, as read; the day they name comes from ChurchKeyDate.
struct ChurchKey {
    ChurchKeyKind kind = ChurchKeyKind::OrthodoxPascha;
    int offset = 0; // the feasts: days after (negative: before) it, -999..999
    int day = 0;    // Julian: 1..31, a day the month has in a Julian leap year
    int month = 0;  // Julian: 1..12

    friend bool operator==(const ChurchKey&, const ChurchKey&) = default;
};

// True when the key's first character may begin a church-year key (P, E or J in either case): the
// only keys the match test needs to hand to ParseChurchKey.
bool MayStartChurchKey(std::string_view key);

// What follows a feast's name in a key: nothing (0), or a sign and one to three digits.
std::optional<int> FeastOffset(std::string_view text);

// Nothing unless the whole key, in any letter case and with no blanks, is one of the three forms.
std::optional<ChurchKey> ParseChurchKey(std::string_view key);

// One end of a span: a fixed day "DD.MM" (a day of that month in a leap year), or a church-year key.
struct SpanEnd {
    std::optional<ChurchKey> church; // the fixed day when empty
    int day = 0;
    int month = 0;

    friend bool operator==(const SpanEnd&, const SpanEnd&) = default;
};

// "A..B", every day from A to B, and "A..B@W", only those of them on the weekdays W ("3,5": Wednesdays and
// Fridays; 1 = Monday ... 7 = Sunday, 0 also Sunday). The days come from SpanHolds (events/event_keys.h).
struct SpanKey {
    SpanEnd first;
    SpanEnd last;
    unsigned weekdays = 0; // bit w set for weekday w, 1..7; 0: every day of the span

    friend bool operator==(const SpanKey&, const SpanKey&) = default;
};

// Nothing unless the text, in any letter case, is one end of a span.
std::optional<SpanEnd> ParseSpanEnd(std::string_view text);

// True when ".." stands in the key: under the other kinds such a key falls on no day, so only these
// keys are read as spans.
bool MayBeSpanKey(std::string_view key);

// Nothing unless the whole key, in any letter case and with no blanks, is a span.
std::optional<SpanKey> ParseSpanKey(std::string_view key);

} // namespace hohmodar
