#pragma once
// The system's common controls (tool tips, the month calendar) are loaded when first needed, not at the
// program's start: loading them takes longer than everything else the window does before it is painted.
namespace hohmodar::win32 {

// Loads the common controls once and registers the classes the windows use; false where the system
// has none, and then those controls are missing while the rest works.
bool LoadCommonControls();

} // namespace hohmodar::win32
