/*
 * Writes text to the output and error streams and turns control bytes in data into "?" before they
 * are shown. A failed write to standard output becomes an OutputError carrying the system's
 * reason, while the error stream's result is dropped. Narrow text is made safe before its
 * conversion to UTF-8, so the check works on single code-page bytes.
 */
#include "cli/output.h"

#include <cerrno>
#include <cstring>

#include "cli/stream.h"
#include "core/narrow_text.h"

namespace hohmodar::cli {

void WriteOut(std::FILE* stream, std::string_view text)
{
    // errno is cleared first so that a stale value is not reported; a failure that sets none is
    // told as EIO.
    errno = 0;
    if (!WriteToStream(stream, text))
        throw OutputError(std::string("cannot write the output: ") + std::strerror(errno != 0 ? errno : EIO));
}

void WriteErr(std::FILE* stream, std::string_view text)
{
    WriteToStream(stream, text);
}

namespace {

std::string ControlsAsQuestionMarks(std::string_view text, bool keepTabs)
{
    std::string safe(text);
    for (char& c : safe) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes 0x00 to 0x1F and DEL become "?", and bytes from 0x80 up are kept as they are.
        if ((byte < 0x20 && !(keepTabs && byte == '\t')) || byte == 0x7F)
            c = '?';
    }
    return safe;
}

} // namespace

std::string TerminalSafe(std::string_view narrow)
{
    return ControlsAsQuestionMarks(narrow, true);
}

std::string FieldSafe(std::string_view text)
{
    return ControlsAsQuestionMarks(text, false);
}

std::string ForStream(std::string_view narrow, bool toTerminal)
{
    return NarrowToUtf8(toTerminal ? TerminalSafe(narrow) : std::string(narrow));
}

} // namespace hohmodar::cli
