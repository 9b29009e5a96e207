/*
 * Builds the file error messages. Both throwers name the file through FullPathText, which gives
 * the absolute, normalized path.
 */
#include "anecdotes/file_errors.h"

#include <system_error>

#include "core/exceptions.h"

namespace hohmodar {

std::string FullPathText(const std::filesystem::path& path)
{
    std::error_code error;
    // If absolute fails, the path is given as it was passed, without normalizing.
    const std::filesystem::path full = std::filesystem::absolute(path, error);
    return (error ? path : full.lexically_normal()).string();
}

void ThrowOpenError(const std::filesystem::path& path, const std::string& reason)
{
    throw EFOpenError("Cannot open file \"" + FullPathText(path) + "\". " + reason);
}

void ThrowCreateError(const std::filesystem::path& path, const std::string& reason)
{
    throw EFCreateError("Cannot create file \"" + FullPathText(path) + "\". " + reason);
}

} // namespace hohmodar
