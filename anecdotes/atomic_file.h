#pragma once
#include <cstdio>
#include <filesystem>
#include <string_view>

namespace hohmodar {

// A file that replaces path only when Commit succeeds: the bytes go into a temporary file in the same
// folder, which Commit renames over path. Until then, and whenever anything fails, an existing file
// stays as it was, and no partial file is left. The folder is not created. Every failure raises
// EFCreateError "Cannot create file "<path>". <reason>".
class AtomicFile {
public:
    explicit AtomicFile(std::filesystem::path path);
    ~AtomicFile(); // removes the temporary file unless it was committed
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    void Write(std::string_view bytes);
    void Commit();

private:
    [[noreturn]] void Fail(int error);

    std::filesystem::path path_;
    std::filesystem::path temporary_;
    std::FILE* file_ = nullptr;
    bool committed_ = false;
};

} // namespace hohmodar
