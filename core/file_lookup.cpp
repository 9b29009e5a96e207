/*
 * Finds a named file by checking each folder in order for a regular file, and falls back to a
 * fixed folder's path when none of them holds it.
 */
#include "core/file_lookup.h"

#include <system_error>

namespace hohmodar {

// The one folder is both searched and used as the fallback, so PathOf always names a file in it.
FileLookup::FileLookup(std::filesystem::path folder) : folders_{folder}, fallbackFolder_(std::move(folder))
{
}

FileLookup::FileLookup(std::vector<std::filesystem::path> folders, std::filesystem::path fallbackFolder)
    : folders_(std::move(folders)), fallbackFolder_(std::move(fallbackFolder))
{
}

std::optional<std::filesystem::path> FileLookup::Find(std::string_view fileName) const
{
    for (const std::filesystem::path& folder : folders_) {
        std::filesystem::path file = folder / fileName;
        std::error_code error;
        // Errors such as a missing folder count as not found, so the search moves on to the next
        // folder.
        if (std::filesystem::is_regular_file(file, error))
            return file;
    }
    return std::nullopt;
}

std::filesystem::path FileLookup::PathOf(std::string_view fileName) const
{
    return Find(fileName).value_or(fallbackFolder_ / fileName);
}

} // namespace hohmodar
