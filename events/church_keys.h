#pragma once
#include <optional>
#include <string_view>

#include "core/date.h"

namespace hohmodar {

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

// Nothing unless the whole key, in any letter case and with no blanks, is one of the three forms.
std::optional<ChurchKey> ParseChurchKey(std::string_view key);

// The day the key names for gregorianYear: the feast of that year moved by the offset, which may
// leave the year, or the day of that year with the Julian date; nothing when there is no such day.
// Raises std::out_of_range for a year outside kChurchFirstYear..kChurchLastYear.
std::optional<Date> ChurchKeyDate(const ChurchKey& key, int gregorianYear);

} // namespace hohmodar
