#pragma once
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace hohmodar {

// Where a command finds the files it reads: folders searched in order, one file at a time, and the
// first regular file found wins, so each file may come from another folder.
class FileLookup {
public:
    // Searches nothing; every file is named by its bare name.
    FileLookup() = default;
    // The files of one folder only: a fixture folder, or the command line's --data DIR.
    explicit FileLookup(std::filesystem::path folder);
    // A file found in none of the folders is named by its place in fallbackFolder.
    FileLookup(std::vector<std::filesystem::path> folders, std::filesystem::path fallbackFolder);

    // The file's full path in the first folder that holds it as a regular file.
    std::optional<std::filesystem::path> Find(std::string_view fileName) const;

    // The file a command reads: where Find finds it, else its place in the fallback folder, so that a
    // missing file reads as empty and a message names the place a user would put it.
    std::filesystem::path PathOf(std::string_view fileName) const;

    const std::vector<std::filesystem::path>& Folders() const { return folders_; }

private:
    std::vector<std::filesystem::path> folders_;
    std::filesystem::path fallbackFolder_;
};

} // namespace hohmodar
