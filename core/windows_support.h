#pragma once
// Helpers of the Windows implementations (the *_windows.cpp files) only; nothing else includes this.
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

} // namespace hohmodar
