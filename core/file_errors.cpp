/*
 * Builds the file error messages: each path is made absolute and normalised, then converted
 * through UTF-8 into the program's narrow code page before it is thrown.
 */
#include "core/file_errors.h"

#include <system_error>

#include "core/exceptions.h"
#include "core/narrow_text.h"
#include "core/path_text.h"

namespace hohmodar {

std::string PathText(const std::filesystem::path& path)
{
    return Utf8ToNarrow(PathToUtf8(path));
}

std::string FullPathText(const std::filesystem::path& path)
{
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(path, error);
    // Where absolute fails, the path is shown as given; otherwise "a/../b.ini" in /w becomes
    // "/w/b.ini".
    return PathText(error ? path : full.lexically_normal());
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
