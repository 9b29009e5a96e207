/*
 * Converts a moment to local calendar time with the reentrant POSIX localtime_r.
 */
#include "core/local_time.h"

namespace hohmodar {

std::tm LocalTime(std::time_t seconds)
{
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

} // namespace hohmodar
