/*
 * Converts a moment to local calendar time with the Windows localtime_s.
 */
#include "core/local_time.h"

namespace hohmodar {

std::tm LocalTime(std::time_t seconds)
{
    std::tm local{};
    localtime_s(&local, &seconds);
    return local;
}

} // namespace hohmodar
