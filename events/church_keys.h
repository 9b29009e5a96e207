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

// The key as an event file writes it: "Paskha", "Paskha+49", "Easter-2", "J25.12".
std::string ChurchKeyText(const ChurchKey& key);

} // namespace hohmodar
