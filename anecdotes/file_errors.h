#pragma once
#include <filesystem>
#include <string>

namespace hohmodar {

// The path as the error messages give it: absolute, as the user would look for it.
std::string FullPathText(const std::filesystem::path& path);

// "Cannot open file "<path>". <reason>" and "Cannot create file "<path>". <reason>".
[[noreturn]] void ThrowOpenError(const std::filesystem::path& path, const std::string& reason);
[[noreturn]] void ThrowCreateError(const std::filesystem::path& path, const std::string& reason);

} // namespace hohmodar
