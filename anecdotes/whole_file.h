#pragma once
#include <filesystem>
#include <string>

namespace hohmodar {

// The file's bytes, all of them; EFOpenError "Cannot open file "<path>". <reason>" when it cannot be read.
std::string ReadWholeFile(const std::filesystem::path& path);

} // namespace hohmodar
