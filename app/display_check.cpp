/*
 * Asks a lookup function for each display variable and reports whether any of them is set, and
 * supplies the line printed when none is.
 */
#include "app/display_check.h"

namespace hohmodar {

bool DisplayAvailable(const EnvironmentLookup& lookup)
{
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = lookup(name);
        // A variable that is set to an empty string counts as unset.
        if (value != nullptr && *value != '\0')
            return true;
    }
    return false;
}

const char* NoDisplayMessage()
{
    return "hohmodar: no display available (set DISPLAY or WAYLAND_DISPLAY, or QT_QPA_PLATFORM=offscreen)";
}

} // namespace hohmodar
