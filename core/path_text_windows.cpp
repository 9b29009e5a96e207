/*
 * Converts paths to and from UTF-8 through their native UTF-16 form, using the Windows support
 * helpers.
 */
#include "core/path_text.h"

#include "core/windows_support.h"

namespace hohmodar {

std::filesystem::path PathFromUtf8(std::string_view utf8)
{
    return std::filesystem::path(WideFromUtf8(utf8));
}

std::string PathToUtf8(const std::filesystem::path& path)
{
    return Utf8FromWide(path.native());
}

} // namespace hohmodar
