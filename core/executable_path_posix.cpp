/*
 * Finds the running program's path from the /proc link, else by making argv0 absolute against the
 * working directory.
 */
#include "core/executable_path.h"

#include <system_error>

namespace hohmodar {

std::filesystem::path ExecutablePath(const char* argv0)
{
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    // A relative or unreadable link falls back to argv0; a null argv0 gives an empty path.
    if (!error && self.is_absolute())
        return self;
    std::filesystem::path started = argv0 ? std::filesystem::path(argv0) : std::filesystem::path();
    const std::filesystem::path absolute = std::filesystem::absolute(started, error);
    return error ? started : absolute;
}

} // namespace hohmodar
