#pragma once
#include <filesystem>
#include <string>

namespace hohmodar {

// A path as narrow text, for messages: the file system's names converted to the code page, "?" for
// what it cannot hold.
std::string PathText(const std::filesystem::path& path);

// The path as the file errors give it: absolute, as the user would look for it.
std::string FullPathText(const std::filesystem::path& path);

// "Cannot open file "<path>". <reason>" and "Cannot create file "<path>". <reason>".
[[noreturn]] void ThrowOpenError(const std::filesystem::path& path, const std::string& reason);
[[noreturn]] void ThrowCreateError(const std::filesystem::path& path, const std::string& reason);

} // namespace hohmodar
