/*
 * Answers both questions with access(): a missing file counts as replaceable, and a folder needs
 * write and search rights.
 */
#include "core/write_access.h"

#include <cerrno>

#include <unistd.h>

namespace hohmodar {

bool MayReplace(const std::filesystem::path& file)
{
    return ::access(file.c_str(), W_OK) == 0 || errno == ENOENT;
}

bool MayCreateIn(const std::filesystem::path& folder)
{
    return ::access(folder.c_str(), W_OK | X_OK) == 0;
}

} // namespace hohmodar
