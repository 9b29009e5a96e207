#pragma once
#include <cstdio>
#include <string_view>

namespace hohmodar::cli {

// Whether the stream is a terminal (on Windows a console), where the output is coloured and made safe.
bool IsTerminal(std::FILE* stream);

// Writes UTF-8 text to the stream and flushes it; false when the stream refuses it, with errno set.
// Pipes and files take the bytes as they are; a Windows console takes the characters through
// WriteConsoleW, whatever its code page.
bool WriteToStream(std::FILE* stream, std::string_view utf8);

} // namespace hohmodar::cli
