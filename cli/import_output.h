#pragma once
#include <cstdio>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "cli/arguments.h"

namespace hohmodar::cli {

inline constexpr OptionSpec kForceOption{"--force", "", "", "replace the output file when it exists"};

// The output file of an importer: -o, required.
std::filesystem::path ImportTarget(const ParsedOptions& options);

// An output file that exists and may not be replaced; the message is UTF-8, as the path is.
class OutputRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Raises OutputRefused when the file exists and --force was not given. Asked before the inputs are
// read and again just before the write.
void RefuseToOverwrite(const std::filesystem::path& target, bool force);

// Writes the bytes in one step: a temporary file beside the target, renamed over it.
void WriteImport(const std::filesystem::path& target, std::string_view bytes, bool force);

// The error's message on the error stream, as "hohmodar-cli: <message>"; gives the exit status 1.
int Failed(std::FILE* err, const std::string& utf8Message);

// Runs an importer: first refuses an output that may not be replaced, then the import; a refusal or
// a file error becomes its message on the error stream and the exit status 1.
int RunImport(const std::filesystem::path& target, bool force, std::FILE* err, const std::function<int()>& import);

} // namespace hohmodar::cli
