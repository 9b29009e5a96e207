/*
 * Reads a variable straight from the C runtime's environment; null when unset.
 */
#include "core/environment.h"

#include <cstdlib>

namespace hohmodar {

const char* SystemEnvironment(const char* name)
{
    return std::getenv(name);
}

} // namespace hohmodar
