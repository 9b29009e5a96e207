#pragma once
#include <filesystem>

namespace hohmodar::cli {

// The folder of the running executable: from /proc/self/exe where the system has it, else from the
// program's own name as it was started; on Windows from GetModuleFileNameW, and argv0 is not used.
std::filesystem::path ExecutableFolder(const char* argv0);

} // namespace hohmodar::cli
