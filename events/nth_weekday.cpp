#include <cstdlib>
#include <string>

#include "core/exceptions.h"
#include "events/event_keys.h"

namespace hohmodar {
namespace {

// The requested date and time, day 1 at midnight, written with the regional separators and no
// leading zeros, as the conversion error shows it.
[[noreturn]] void ThrowInvalidMonth(int year, std::int32_t month, const RegionalSettings& settings)
{
    const char ds = settings.dateSeparator;
    const char ts = settings.timeSeparator;
    std::string when = std::to_string(year) + ds + std::to_string(month) + ds + "1 0" + ts + "0" + ts + "0" +
                       settings.decimalSeparator + "0";
    throw EConvertError("''" + when + "'' is not a valid date and time");
}

} // namespace

Date NthWeekdayOfMonth(std::int32_t month, std::int32_t weekday, std::int32_t n, const KeyContext& context)
{
    const std::int64_t w = weekday == 0 ? 7 : weekday;
    const int year = context.clock.Now().date.year;
    if (month < 1 || month > 12)
        ThrowInvalidMonth(year, month, context.settings);

    // Counted in 64 bits: the arithmetic is kept for any weekday and n, not only 1..9 and -9..9,
    // and the result may leave the month or the year.
    const Date first{year, month, 1};
    if (n >= 1) {
        const std::int64_t d = WeekdayOf(first);
        const std::int64_t weeks = w >= d ? std::int64_t{n} - 1 : std::int64_t{n};
        return AddDays(first, (w - d) + 7 * weeks);
    }
    const Date last{year, month, DaysInMonth(year, month)};
    const std::int64_t d = WeekdayOf(last);
    const std::int64_t toLast = w <= d ? w - d : w - d - 7;
    return AddDays(last, toLast + 7 * (1 - std::llabs(n)));
}

} // namespace hohmodar
