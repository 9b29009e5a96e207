#pragma once
#include <functional>

namespace hohmodar {

// Reads one environment variable; null when it is not set. Tests hand in their own.
using EnvironmentLookup = std::function<const char*(const char* name)>;

// The process's own environment.
const char* SystemEnvironment(const char* name);

} // namespace hohmodar
