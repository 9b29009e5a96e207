#include "app/display_check.h"

namespace hohmodar {

bool DisplayAvailable(const EnvironmentLookup& lookup)
{
#if defined(_WIN32) || defined(__APPLE__)
    (void)lookup;
    return true;
#else
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = lookup(name);
        if (value != nullptr && *value != '\0')
            return true;
    }
    return false;
#endif
}

const char* NoDisplayMessage()
{
    return "hohmodar: no display available (set DISPLAY or WAYLAND_DISPLAY, or QT_QPA_PLATFORM=offscreen)";
}

} // namespace hohmodar
