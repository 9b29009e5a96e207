#pragma once
#include <ctime>

namespace hohmodar {

// The local calendar time of a moment, as the system's time zone has it.
std::tm LocalTime(std::time_t seconds);

} // namespace hohmodar
