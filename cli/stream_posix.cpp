/*
 * Tests a stream for a terminal with isatty and writes the bytes unchanged with fwrite, then
 * fflush.
 */
#include "cli/stream.h"

#include <unistd.h>

namespace hohmodar::cli {

bool IsTerminal(std::FILE* stream)
{
    return isatty(fileno(stream)) == 1;
}

bool WriteToStream(std::FILE* stream, std::string_view utf8)
{
    const bool written = std::fwrite(utf8.data(), 1, utf8.size(), stream) == utf8.size();
    // The flush runs even after a short write; either failing gives false, with errno left as the
    // C library set it.
    return std::fflush(stream) == 0 && written;
}

} // namespace hohmodar::cli
