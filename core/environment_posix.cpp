/*
 * Passes the lookup straight to getenv; null when the variable is unset.
 */
#include "core/environment.h"

#include <cstdlib>

namespace hohmodar {

const char* ProcessEnvironment(const char* name)
{
    return std::getenv(name);
}

} // namespace hohmodar
