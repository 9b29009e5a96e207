#include "core/random.h"

#include <windows.h>

namespace hohmodar {

// The performance counter where the system has one, else the milliseconds since the system started.
std::uint32_t PerformanceCounterSeed()
{
    LARGE_INTEGER counter{};
    if (QueryPerformanceCounter(&counter))
        return static_cast<std::uint32_t>(static_cast<std::uint64_t>(counter.QuadPart));
    return static_cast<std::uint32_t>(GetTickCount());
}

} // namespace hohmodar
