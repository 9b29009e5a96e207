/*
 * Writes all bytes into one AtomicFile, then commits; a failed write never commits.
 */
#include "core/atomic_file.h"

namespace hohmodar {

void ReplaceFile(const std::filesystem::path& path, std::string_view bytes)
{
    AtomicFile file(path);
    file.Write(bytes);
    file.Commit();
}

} // namespace hohmodar
