#include "core/environment.h"

#include <set>
#include <mutex>
#include <string>

#include <windows.h>

#include "core/windows_support.h"

namespace hohmodar {

// The system's narrow environment is in its ANSI code page, which cannot hold every path: the values
// are read wide and given as UTF-8, kept for the rest of the run so the pointers stay valid.
const char* ProcessEnvironment(const char* name)
{
    static std::mutex guard;
    static std::set<std::string> values; // a set's elements stay where they are
    const std::wstring wideName = WideFromUtf8(name);
    const DWORD size = GetEnvironmentVariableW(wideName.c_str(), nullptr, 0);
    if (size == 0)
        return nullptr;
    std::wstring value(size, L'\0');
    const DWORD length = GetEnvironmentVariableW(wideName.c_str(), value.data(), size);
    value.resize(length < size ? length : 0);
    const std::lock_guard lock(guard);
    return values.insert(Utf8FromWide(value)).first->c_str();
}

} // namespace hohmodar
