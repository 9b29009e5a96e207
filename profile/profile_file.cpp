#include "profile/profile_file.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <memory>
#include <system_error>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#if defined(__linux__)
#include <sys/mman.h>
#endif

#include "core/exceptions.h"
#include "core/narrow_text.h"

namespace hohmodar {
namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

File Open(const std::filesystem::path& path, const char* mode)
{
    return File(std::fopen(path.string().c_str(), mode));
}

bool ReadAll(std::FILE* file, std::size_t sizeHint, std::string& bytes)
{
    bytes.resize(sizeHint + 1);
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size())
            bytes.resize(bytes.size() * 2);
        const std::size_t got = std::fread(bytes.data() + filled, 1, bytes.size() - filled, file);
        filled += got;
        if (got == 0)
            break;
    }
    bytes.resize(filled);
    return !std::ferror(file);
}

std::size_t SizeHint(const std::filesystem::path& path)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    return error ? 0 : static_cast<std::size_t>(size);
}

[[noreturn]] void FailToWrite(const std::filesystem::path& path)
{
    throw EIniFileException(UnableToWriteMessage(path));
}

std::filesystem::path TemporaryBeside(const std::filesystem::path& path, unsigned attempt)
{
    const auto ticks = static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, ".%08llx%02x.tmp", ticks & 0xFFFFFFFFull, attempt & 0xFFu);
    std::filesystem::path temporary = path;
    temporary += suffix;
    return temporary;
}

bool WriteAndSync(std::FILE* file, std::string_view bytes)
{
    if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() || std::fflush(file) != 0)
        return false;
#if defined(__unix__) || defined(__APPLE__)
    if (::fsync(::fileno(file)) != 0)
        return false;
#endif
    return true;
}

} // namespace

void FreeBytes::operator()(char* bytes) const
{
    std::free(block ? block : bytes);
}

ByteBuffer AllocateBytes(std::size_t capacity)
{
#if defined(__linux__)
    // The bytes start at a large-page boundary inside a plain allocation: a fresh process gets large
    // pages for them, and a later command's allocation reuses the freed block without new pages.
    constexpr std::size_t kLargePage = std::size_t{2} << 20;
    if (capacity >= kLargePage) {
        const std::size_t large = (capacity + kLargePage - 1) & ~(kLargePage - 1);
        // One large page more than the rounded size, so the aligned range lies wholly inside the block.
        if (void* block = std::malloc(large + kLargePage)) {
            const auto start = (reinterpret_cast<std::uintptr_t>(block) + kLargePage - 1) & ~(kLargePage - 1);
            ::madvise(reinterpret_cast<void*>(start), large, MADV_HUGEPAGE); // a hint; all works without it
            return ByteBuffer(reinterpret_cast<char*>(start), FreeBytes{block});
        }
    }
#endif
    void* bytes = std::malloc(capacity > 0 ? capacity : 1);
    if (!bytes)
        throw std::bad_alloc();
    return ByteBuffer(static_cast<char*>(bytes));
}

namespace {

// A file that grew after its size was taken goes on into a buffer twice as large.
void GrowWhenFull(FileBytes& bytes, std::size_t& capacity)
{
    if (bytes.size < capacity)
        return;
    auto larger = AllocateBytes(capacity * 2);
    std::memcpy(larger.get(), bytes.data.get(), bytes.size);
    bytes.data = std::move(larger);
    capacity *= 2;
}

} // namespace

FileBytes ReadFileOrNothing(const std::filesystem::path& path)
{
#if defined(__unix__) || defined(__APPLE__)
    struct Descriptor {
        int fd;
        ~Descriptor()
        {
            if (fd >= 0)
                ::close(fd);
        }
    } const file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    struct stat status {};
    if (file.fd < 0 || ::fstat(file.fd, &status) != 0)
        return {};
    // One byte more than the file's size, so that a single read fills the buffer and the next shows
    // the end; a file that grows meanwhile is read on into a larger one.
    std::size_t capacity = static_cast<std::size_t>(status.st_size > 0 ? status.st_size : 0) + 1;
    FileBytes bytes{AllocateBytes(capacity), 0};
    for (;;) {
        GrowWhenFull(bytes, capacity);
        const ::ssize_t got = ::read(file.fd, bytes.data.get() + bytes.size, capacity - bytes.size);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return {};
        if (got == 0)
            return bytes;
        bytes.size += static_cast<std::size_t>(got);
    }
#else
    const File file = Open(path, "rb");
    if (!file)
        return {};
    // One byte more than the file's size, so that the read's end shows without a second buffer.
    std::size_t capacity = SizeHint(path) + 1;
    FileBytes bytes{AllocateBytes(capacity), 0};
    for (;;) {
        GrowWhenFull(bytes, capacity);
        const std::size_t got = std::fread(bytes.data.get() + bytes.size, 1, capacity - bytes.size, file.get());
        bytes.size += got;
        if (got == 0)
            break;
    }
    if (std::ferror(file.get()))
        return {};
    return bytes;
#endif
}

std::string ReadFileToRewrite(const std::filesystem::path& path)
{
    errno = 0;
    const File file = Open(path, "r+b"); // opens for writing without changing a byte
    if (!file) {
        if (errno == ENOENT)
            return {};
        FailToWrite(path);
    }
    std::string bytes;
    if (!ReadAll(file.get(), SizeHint(path), bytes))
        FailToWrite(path);
    return bytes;
}

void ReplaceFile(const std::filesystem::path& path, std::string_view bytes)
{
    std::filesystem::path temporary;
    File file;
    for (unsigned attempt = 0; !file && attempt < 64; ++attempt) {
        temporary = TemporaryBeside(path, attempt);
        errno = 0;
        file = Open(temporary, "wbx");
        if (!file && errno != EEXIST)
            break;
    }
    if (!file)
        FailToWrite(path);

    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (!error && std::filesystem::is_regular_file(status))
        std::filesystem::permissions(temporary, status.permissions(), error);

    const bool written = WriteAndSync(file.get(), bytes);
    const bool closed = std::fclose(file.release()) == 0;
    if (written && closed) {
        std::filesystem::rename(temporary, path, error);
        if (!error)
            return;
    }
    std::filesystem::remove(temporary, error);
    FailToWrite(path);
}

std::string UnableToWriteMessage(const std::filesystem::path& path)
{
    const std::u8string utf8 = path.u8string();
    return "Unable to write to " + Utf8ToNarrow(std::string_view(reinterpret_cast<const char*>(utf8.data()), utf8.size()));
}

} // namespace hohmodar
