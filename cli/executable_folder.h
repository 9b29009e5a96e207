#pragma once
#include <filesystem>

namespace hohmodar::cli {

// The folder of the running executable: from /proc/self/exe where the system has it, else from the
// program's own name as it was started.
std::filesystem::path ExecutableFolder(const char* argv0);

} // namespace hohmodar::cli
