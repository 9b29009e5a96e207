#pragma once
#include <optional>
#include <string>

#include "core/date.h"
#include "events/key_parser.h"

namespace hohmodar {

// The day the key names for gregorianYear: the feast of that year moved by the offset, which may
// leave the year, or the day of that year with the Julian date; nothing when there is no such day.
// Raises std::out_of_range for a year outside kChurchFirstYear..kChurchLastYear.
std::optional<Date> ChurchKeyDate(const ChurchKey& key, int gregorianYear);

// How often a feast key's offset moves its day out of the feast's year, over the hundred years from
// 2024: the feasts keep to their windows (Pascha from 4 April to 8 May, Easter from 22 March to 25 April),
// so these years show whether an offset leaves always, sometimes or never. A Julian key never leaves.
struct YearsLeft {
    int years = 0;               // of kYearsLooked
    std::optional<int> first;    // the first such year
    static constexpr int kYearsLooked = 100;
};
YearsLeft FeastYearsLeft(const ChurchKey& key);

// The key as an event file writes it: "Paskha", "Paskha+49", "Easter-2", "J25.12".
std::string ChurchKeyText(const ChurchKey& key);

} // namespace hohmodar
