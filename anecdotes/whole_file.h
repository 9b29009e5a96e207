#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace hohmodar {

// The file's bytes, all of them; EFOpenError "Cannot open file "<path>". <reason>" when it cannot be read.
std::string ReadWholeFile(const std::filesystem::path& path);

// The bytes of a regular file that can be read, or nothing (for a file that a list of files names
// and that may be missing).
std::optional<std::string> ReadFileIfReadable(const std::filesystem::path& path);

} // namespace hohmodar
