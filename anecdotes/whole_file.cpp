#include "anecdotes/whole_file.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <system_error>

#ifndef _WIN32
#include <unistd.h>
#endif

#include "core/exceptions.h"

namespace hohmodar {
namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

[[noreturn]] void ThrowOpenError(const std::filesystem::path& path, int error)
{
    throw EFOpenError("Cannot open file \"" + FullPathText(path) + "\". " + std::strerror(error));
}

[[noreturn]] void ThrowCreateError(const std::filesystem::path& path, const std::string& reason)
{
    throw EFCreateError("Cannot create file \"" + FullPathText(path) + "\". " + reason);
}

// A name beside the target that no other writer picks: the process's run and a counter.
std::filesystem::path TemporaryName(const std::filesystem::path& path, unsigned attempt)
{
    static std::atomic<unsigned> counter{0};
    const auto stamp = static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
    const std::string suffix = std::to_string(stamp) + "-" + std::to_string(counter++) + "-" + std::to_string(attempt);
    std::filesystem::path name = path;
    name.replace_filename("." + path.filename().string() + "." + suffix + ".tmp");
    return name;
}

// A temporary file that is removed unless it has been renamed into place.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::filesystem::path& target)
    {
        for (unsigned attempt = 0; attempt < 100; ++attempt) {
            path_ = TemporaryName(target, attempt);
            errno = 0;
            // "x": never reuse a file that someone else made under the same name.
            file_.reset(std::fopen(path_.string().c_str(), "wbx"));
            if (file_ || errno != EEXIST)
                break;
        }
        if (!file_)
            ThrowCreateError(target, std::strerror(errno));
    }
    ~TemporaryFile()
    {
        file_.reset();
        if (!renamed_) {
            std::error_code ignored;
            std::filesystem::remove(path_, ignored);
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    // The errno of the first failure, or 0 when all bytes are written and the file is closed. No
    // sync to the disk: the rename already keeps a failed run from touching the old file.
    int WriteAndClose(std::string_view bytes)
    {
        errno = 0;
        if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) != bytes.size())
            return errno != 0 ? errno : EIO;
        if (std::fflush(file_.get()) != 0)
            return errno != 0 ? errno : EIO;
        if (std::fclose(file_.release()) != 0)
            return errno != 0 ? errno : EIO;
        return 0;
    }

    std::error_code RenameTo(const std::filesystem::path& target)
    {
        std::error_code error;
        std::filesystem::rename(path_, target, error);
        renamed_ = !error;
        return error;
    }

private:
    std::filesystem::path path_;
    File file_;
    bool renamed_ = false;
};

} // namespace

std::string FullPathText(const std::filesystem::path& path)
{
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(path, error);
    return (error ? path : full.lexically_normal()).string();
}

std::string ReadWholeFile(const std::filesystem::path& path)
{
    errno = 0;
    const File file(std::fopen(path.string().c_str(), "rb"));
    if (!file)
        ThrowOpenError(path, errno);
    // One read into a buffer of the file's size; the loop only goes on for a file that grew.
    std::error_code sizeError;
    const auto size = std::filesystem::file_size(path, sizeError);
    std::string bytes(sizeError ? 0 : static_cast<std::size_t>(size), '\0');
    std::size_t got = 0;
    errno = 0;
    for (;;) {
        if (got == bytes.size())
            bytes.resize(bytes.size() + (1 << 16));
        const std::size_t read = std::fread(bytes.data() + got, 1, bytes.size() - got, file.get());
        got += read;
        if (read == 0 || std::feof(file.get()) || std::ferror(file.get()))
            break;
    }
    bytes.resize(got);
    if (std::ferror(file.get()))
        ThrowOpenError(path, errno != 0 ? errno : EIO);
    return bytes;
}

void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes)
{
#ifndef _WIN32
    // A rename would replace a read-only file, which a plain write could not: keep that refusal.
    if (access(path.string().c_str(), F_OK) == 0 && access(path.string().c_str(), W_OK) != 0)
        ThrowCreateError(path, std::strerror(errno));
#endif
    TemporaryFile temporary(path);
    if (const int error = temporary.WriteAndClose(bytes); error != 0)
        ThrowCreateError(path, std::strerror(error));
    if (const std::error_code error = temporary.RenameTo(path))
        ThrowCreateError(path, error.message());
}

} // namespace hohmodar
