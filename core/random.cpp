#include "core/random.h"

namespace hohmodar {

std::uint32_t Random::Below(std::uint32_t bound)
{
    if (bound <= 1)
        return 0;
    // Lemire's multiply-and-reject: the low word decides whether a draw falls in the biased band.
    std::uint64_t product = static_cast<std::uint64_t>(Next()) * bound;
    auto low = static_cast<std::uint32_t>(product);
    if (low < bound) {
        const std::uint32_t threshold = (0u - bound) % bound;
        while (low < threshold) {
            product = static_cast<std::uint64_t>(Next()) * bound;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<std::uint32_t>(product >> 32);
}

} // namespace hohmodar
