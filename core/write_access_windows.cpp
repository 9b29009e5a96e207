#include "core/write_access.h"

#include <cstdio>

#include <windows.h>

namespace hohmodar {

bool MayReplace(const std::filesystem::path& file)
{
    const DWORD attributes = GetFileAttributesW(file.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return GetLastError() == ERROR_FILE_NOT_FOUND;
    return (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) == 0;
}

// The folder's attributes do not tell (a read-only folder takes new files, and the rights may refuse
// them to a writable one): a file made there and removed at once does.
bool MayCreateIn(const std::filesystem::path& folder)
{
    wchar_t name[40];
    std::swprintf(name, 40, L".hohmodar-probe-%08lx.tmp", static_cast<unsigned long>(GetCurrentProcessId()));
    const std::filesystem::path probe = folder / name;
    const HANDLE file =
        CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                    FILE_ATTRIBUTE_TEMPORARY | FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_FILE_EXISTS;
    CloseHandle(file);
    return true;
}

} // namespace hohmodar
