#pragma once
// The window shows every text through the W functions: the descriptions' UTF-8 and the data's narrow
// text in the program's code page both become UTF-16 here, whatever the system's ANSI code page is.
#include <string>
#include <string_view>

#include <windows.h>

namespace hohmodar::win32 {

std::wstring FormText(std::string_view utf8);
std::wstring NarrowText(std::string_view narrow);
std::string NarrowFromWide(std::wstring_view wide);

// A window's text as it stands.
std::wstring WindowText(HWND window);

} // namespace hohmodar::win32
