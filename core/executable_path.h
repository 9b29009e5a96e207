#pragma once
#include <filesystem>

namespace hohmodar {

// The running executable's full path: from /proc/self/exe where the system has it, else from the
// program's own name as it was started; on Windows from GetModuleFileNameW, and argv0 is not used.
std::filesystem::path ExecutablePath(const char* argv0);

} // namespace hohmodar
