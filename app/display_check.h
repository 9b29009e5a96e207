#pragma once
#include <functional>

namespace hohmodar {

// Reads one environment variable; null when it is not set.
using EnvironmentLookup = std::function<const char*(const char* name)>;

// Whether the window system can be reached: that needs DISPLAY, WAYLAND_DISPLAY or a platform chosen
// through QT_QPA_PLATFORM. Without one Qt would abort with a long message, so the program says so in a
// line of its own instead.
bool DisplayAvailable(const EnvironmentLookup& lookup);

// The one line the program prints when DisplayAvailable is false.
const char* NoDisplayMessage();

} // namespace hohmodar
