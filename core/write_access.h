#pragma once
#include <filesystem>

namespace hohmodar {

// Whether the process may write the file, or the file is missing (and so may be made).
bool MayReplace(const std::filesystem::path& file);

// Whether the process may make files in the folder.
bool MayCreateIn(const std::filesystem::path& folder);

} // namespace hohmodar
