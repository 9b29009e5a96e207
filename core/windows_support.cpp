/*
 * Converts between UTF-8 and wide text and turns system error codes into messages. Common codes
 * take the C library's errno wording. Other codes take the system's own message, trimmed and
 * converted to the program's narrow code page. PathErrorText refines a missing path by looking at
 * its folders.
 */
#include "core/windows_support.h"

#include <cerrno>
#include <cstring>

#include <windows.h>

#include "core/narrow_text.h"

namespace hohmodar {

std::wstring WideFromUtf8(std::string_view utf8)
{
    if (utf8.empty())
        return {};
    const int size = static_cast<int>(utf8.size());
    // The first call only measures; the second fills a string of exactly that length.
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), length);
    return wide;
}

std::string Utf8FromWide(std::wstring_view wide)
{
    if (wide.empty())
        return {};
    const int size = static_cast<int>(wide.size());
    const int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), length, nullptr, nullptr);
    return utf8;
}

std::string SystemErrorText(unsigned long error)
{
    struct Known {
        unsigned long error;
        int errnoValue;
    };
    static constexpr Known kKnown[] = {
        {ERROR_FILE_NOT_FOUND, ENOENT}, {ERROR_PATH_NOT_FOUND, ENOENT},   {ERROR_INVALID_NAME, ENOENT},
        {ERROR_BAD_PATHNAME, ENOENT},   {ERROR_ACCESS_DENIED, EACCES},    {ERROR_WRITE_PROTECT, EROFS},
        {ERROR_DISK_FULL, ENOSPC},      {ERROR_HANDLE_DISK_FULL, ENOSPC}, {ERROR_FILE_EXISTS, EEXIST},
        {ERROR_ALREADY_EXISTS, EEXIST}, {ERROR_DIRECTORY, ENOTDIR},       {ERROR_NOT_ENOUGH_MEMORY, ENOMEM},
    };
    // Example: ERROR_PATH_NOT_FOUND gives strerror(ENOENT), the same text as ERROR_FILE_NOT_FOUND.
    for (const Known& known : kKnown)
        if (known.error == error)
            return std::strerror(known.errnoValue);
    wchar_t* text = nullptr;
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    // On failure the returned length is 0, so the message is empty and the numbered fallback
    // follows.
    std::wstring message(text != nullptr ? text : L"", length);
    LocalFree(text);
    // System messages end in a full stop and a line break; these trailing characters are removed.
    while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r' || message.back() == L'.'))
        message.pop_back();
    if (message.empty())
        return "System error " + std::to_string(error);
    return Utf8ToNarrow(Utf8FromWide(message));
}

std::string PathErrorText(const std::filesystem::path& path, unsigned long error)
{
    // The nearest folder up the path that exists decides. For "C:\notes.txt\a\b", where notes.txt
    // is a file, it reports ENOTDIR's text. If that folder is a folder, the search stops and the
    // code's own message stays. The loop ends at the root, where no relative part remains.
    if (error == ERROR_PATH_NOT_FOUND)
        for (std::filesystem::path folder = path.parent_path(); folder.has_relative_path();
             folder = folder.parent_path()) {
            const DWORD attributes = GetFileAttributesW(folder.c_str());
            if (attributes != INVALID_FILE_ATTRIBUTES) {
                if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
                    return std::strerror(ENOTDIR);
                break;
            }
        }
    return SystemErrorText(error);
}

} // namespace hohmodar
