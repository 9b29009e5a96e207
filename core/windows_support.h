#pragma once
// Helpers of the Windows implementations (the *_windows.cpp files) and of the Windows window (win32/).
#include <filesystem>
#include <string>
#include <string_view>

namespace hohmodar {

// UTF-8 and UTF-16 through the system's converter; malformed input becomes U+FFFD.
std::wstring WideFromUtf8(std::string_view utf8);
std::string Utf8FromWide(std::wstring_view wide);

// The reason a system call failed, in the wording the C library gives the same failure on POSIX
// systems ("No such file or directory"), so that messages read alike on both; other errors in the
// system's own words. Narrow text in the program's code page.
std::string SystemErrorText(unsigned long error);

// The same for a failure on a path: where the system says only that the path was not found, and a
// folder on the way to it is a file, the reason is "Not a directory", as on POSIX systems.
std::string PathErrorText(const std::filesystem::path& path, unsigned long error);

} // namespace hohmodar
