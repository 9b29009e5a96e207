/*
 * Reads the system clock once and splits that instant into local calendar fields plus its
 * milliseconds.
 */
#include "core/clock.h"

#include <chrono>
#include <ctime>

#include "core/local_time.h"

namespace hohmodar {

LocalDateTime SystemClock::Now() const
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    const std::tm local = LocalTime(seconds);
    // The milliseconds come from the same instant as the seconds, so a count ending in 250 ms
    // gives 250.
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    // std::tm counts years from 1900 and months from 0, so tm_mon 0 becomes month 1.
    return {{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday},
            local.tm_hour,
            local.tm_min,
            local.tm_sec,
            static_cast<int>(millis)};
}

} // namespace hohmodar
