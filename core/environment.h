#pragma once
#include <functional>

namespace hohmodar {

// Reads one environment variable; null when it is not set. Routines that follow the environment take
// one, so tests give them an environment of their own.
using EnvironmentLookup = std::function<const char*(const char* name)>;

// The process's own environment.
const char* ProcessEnvironment(const char* name);

} // namespace hohmodar
