#include "anecdotes/atomic_file.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>
#include <system_error>

#ifndef _WIN32
#include <unistd.h>
#endif

#include "anecdotes/file_errors.h"

namespace hohmodar {
namespace {

// A name beside the target that no other writer picks: the time, a counter and the attempt.
std::filesystem::path TemporaryName(const std::filesystem::path& path, unsigned attempt)
{
    static std::atomic<unsigned> counter{0};
    const auto stamp = static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
    std::filesystem::path name = path;
    name.replace_filename("." + path.filename().string() + "." + std::to_string(stamp) + "-" +
                          std::to_string(counter++) + "-" + std::to_string(attempt) + ".tmp");
    return name;
}

} // namespace

AtomicFile::AtomicFile(std::filesystem::path path) : path_(std::move(path))
{
#ifndef _WIN32
    // A rename would replace a read-only file, which a plain write could not: keep that refusal.
    if (access(path_.string().c_str(), F_OK) == 0 && access(path_.string().c_str(), W_OK) != 0)
        ThrowCreateError(path_, std::strerror(errno));
#endif
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        temporary_ = TemporaryName(path_, attempt);
        errno = 0;
        // "x": never take over a file that someone else made under the same name.
        file_ = std::fopen(temporary_.string().c_str(), "wbx");
        if (file_ != nullptr || errno != EEXIST)
            break;
    }
    if (file_ == nullptr)
        ThrowCreateError(path_, std::strerror(errno));
}

AtomicFile::~AtomicFile()
{
    if (file_ != nullptr)
        std::fclose(file_);
    if (!committed_) {
        std::error_code ignored;
        std::filesystem::remove(temporary_, ignored);
    }
}

void AtomicFile::Fail(int error)
{
    ThrowCreateError(path_, std::strerror(error != 0 ? error : EIO));
}

void AtomicFile::Write(std::string_view bytes)
{
    errno = 0;
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size())
        Fail(errno);
}

// No sync to the disk: the rename is what keeps a failed run away from the old file.
void AtomicFile::Commit()
{
    errno = 0;
    std::FILE* const file = file_;
    file_ = nullptr;
    if (std::fflush(file) != 0) {
        const int error = errno;
        std::fclose(file);
        Fail(error);
    }
    if (std::fclose(file) != 0)
        Fail(errno);
    std::error_code error;
    std::filesystem::rename(temporary_, path_, error);
    if (error)
        ThrowCreateError(path_, error.message());
    committed_ = true;
}

} // namespace hohmodar
