#pragma once
#include <filesystem>

#include <windows.h>

namespace hohmodar::win32 {

// Copies what the screen shows of the window, its frame and title bar included, into a PNG file;
// false when the copy or the file failed. COM must be initialised on the thread.
bool CaptureWindowToPng(HWND window, const std::filesystem::path& file);

} // namespace hohmodar::win32
