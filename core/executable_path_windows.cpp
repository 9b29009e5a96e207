#include "core/executable_path.h"

#include <string>

#include <windows.h>

namespace hohmodar {

// The system's own record of the running module, which the name the program was started by need not
// match.
std::filesystem::path ExecutablePath(const char*)
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return {};
        if (length < path.size()) {
            path.resize(length);
            return std::filesystem::path(path);
        }
        path.resize(path.size() * 2);
    }
}

} // namespace hohmodar
