#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace hohmodar {

// Paths as the command line and messages hold them, UTF-8 text, on every system: POSIX names are bytes
// taken as they are; Windows names are UTF-16, converted both ways (the system's narrow code page
// never takes part, so any name works).
std::filesystem::path PathFromUtf8(std::string_view utf8);
std::string PathToUtf8(const std::filesystem::path& path);

} // namespace hohmodar
