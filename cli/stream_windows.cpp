/*
 * On Windows a stream counts as a terminal when its handle is a console. Text for a console is
 * converted to UTF-16 and written with WriteConsoleW, so the characters show whatever the
 * console's code page; any other stream gets the UTF-8 bytes unchanged through fwrite and fflush.
 */
#include "cli/stream.h"

#include <cerrno>
#include <string>

#include <io.h>
#include <windows.h>

namespace hohmodar::cli {
namespace {

HANDLE ConsoleOf(std::FILE* stream)
{
    const HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    DWORD mode = 0;
    // GetConsoleMode fails for files and pipes, which is how a console is told apart from them.
    if (handle == INVALID_HANDLE_VALUE || !GetConsoleMode(handle, &mode))
        return nullptr;
    return handle;
}

} // namespace

bool IsTerminal(std::FILE* stream)
{
    return ConsoleOf(stream) != nullptr;
}

bool WriteToStream(std::FILE* stream, std::string_view utf8)
{
    if (const HANDLE console = ConsoleOf(stream)) {
        // Flushes what the C stream has buffered, so earlier output stays ahead of this direct
        // console write.
        std::fflush(stream);
        std::wstring wide;
        if (!utf8.empty()) {
            const int size = static_cast<int>(utf8.size());
            // The first call measures the UTF-16 length and the second fills the buffer.
            wide.resize(static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0)));
            MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), static_cast<int>(wide.size()));
        }
        std::wstring_view rest = wide;
        while (!rest.empty()) {
            DWORD written = 0;
            // Writes at most 8192 UTF-16 units at a time; a partial write leaves the rest for the
            // next round.
            const DWORD want = rest.size() > 8192 ? 8192 : static_cast<DWORD>(rest.size());
            // Zero units written counts as a failure, so the loop cannot spin forever.
            if (!WriteConsoleW(console, rest.data(), want, &written, nullptr) || written == 0) {
                errno = EIO;
                return false;
            }
            rest.remove_prefix(written);
        }
        return true;
    }
    const bool written = std::fwrite(utf8.data(), 1, utf8.size(), stream) == utf8.size();
    return std::fflush(stream) == 0 && written;
}

} // namespace hohmodar::cli
