#pragma once
#include <cstdint>
#include <random>

namespace hohmodar {

// The program's pseudo-random generator: uniform 32-bit numbers from a seed.
class Random {
public:
    explicit Random(std::uint32_t seed = 0) : engine_(seed) {}
    void Seed(std::uint32_t seed) { engine_.seed(seed); }
    std::uint32_t Next() { return static_cast<std::uint32_t>(engine_()); }

    // A uniform number in 0 ... bound - 1, for any bound from 1 to 2^32 - 1, without modulo bias.
    std::uint32_t Below(std::uint32_t bound);

private:
    std::mt19937 engine_;
};

// The low 32 bits of the high-resolution counter, which seeds the generator at start-up.
std::uint32_t PerformanceCounterSeed();

} // namespace hohmodar
