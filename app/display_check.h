#pragma once
#include "core/environment.h"

namespace hohmodar {

// Whether the window system can be reached: that needs DISPLAY, WAYLAND_DISPLAY or a platform chosen
// through QT_QPA_PLATFORM. Without one Qt would abort with a long message, so the program says so in a
// line of its own instead.
bool DisplayAvailable(const EnvironmentLookup& lookup);

// The one line the program prints when DisplayAvailable is false.
const char* NoDisplayMessage();

} // namespace hohmodar
