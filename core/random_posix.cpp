/*
 * Seeds the generator from the steady clock, keeping the tick count's low 32 bits.
 */
#include "core/random.h"

#include <chrono>

namespace hohmodar {

std::uint32_t PerformanceCounterSeed()
{
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(ticks));
}

} // namespace hohmodar
