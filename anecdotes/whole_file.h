#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace hohmodar {

// The path as the error messages give it: absolute, as the user would look for it.
std::string FullPathText(const std::filesystem::path& path);

// The file's bytes, all of them; EFOpenError "Cannot open file "<path>". <reason>" when it cannot be read.
std::string ReadWholeFile(const std::filesystem::path& path);

// Puts bytes into path through a temporary file in the same folder and a rename, so that a failure
// leaves an existing file as it was and never a partial one. The folder is not created. Failures
// raise EFCreateError "Cannot create file "<path>". <reason>".
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

} // namespace hohmodar
