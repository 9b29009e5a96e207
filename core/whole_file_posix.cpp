#include "core/whole_file.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <new>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/exceptions.h"
#include "core/file_errors.h"

namespace hohmodar {
namespace {

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }

private:
    int fd_;
};

[[noreturn]] void FailToOpen(const std::filesystem::path& path, int error)
{
    ThrowOpenError(path, std::strerror(error));
}

void RequireRegular(const std::filesystem::path& path, const struct stat& status)
{
    if (S_ISDIR(status.st_mode))
        FailToOpen(path, EISDIR);
    if (!S_ISREG(status.st_mode))
        ThrowOpenError(path, "Not a regular file");
}

} // namespace

FileBytes::~FileBytes()
{
    if (mapping_ != nullptr)
        ::munmap(mapping_, mappingSize_);
}

FileBytes ReadWholeFile(const std::filesystem::path& path)
{
    // Looked at before it is opened: opening a FIFO waits for a writer, and opening a device may do
    // whatever the device does on an open.
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        FailToOpen(path, errno);
    RequireRegular(path, status);
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (file.Get() < 0 || ::fstat(file.Get(), &status) != 0)
        FailToOpen(path, errno);
    RequireRegular(path, status); // the name may have been given to something else meanwhile

    FileBytes bytes;
    bytes.identity_ = FileIdentity{static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
    bytes.size_ = static_cast<std::size_t>(status.st_size);
    if (bytes.size_ == 0)
        return bytes;
    // A fresh process gets memory from the system a page at a time as the read fills it, which for a
    // file of megabytes costs several times the read itself. Memory the system may back with large
    // pages costs a few of them: the bytes start at a large-page boundary of a mapping made to hold one.
    constexpr std::size_t kLargePage = std::size_t{2} << 20;
    const bool large = bytes.size_ >= kLargePage;
    const std::size_t rounded = (bytes.size_ + kLargePage - 1) & ~(kLargePage - 1);
    bytes.mappingSize_ = large ? rounded + kLargePage : bytes.size_;
    void* mapping = ::mmap(nullptr, bytes.mappingSize_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapping == MAP_FAILED)
        throw std::bad_alloc();
    bytes.mapping_ = mapping;
    auto start = reinterpret_cast<std::uintptr_t>(mapping);
    if (large) {
        start = (start + kLargePage - 1) & ~(kLargePage - 1);
        ::madvise(reinterpret_cast<void*>(start), rounded, MADV_HUGEPAGE); // a hint: all works without it
    }
    bytes.data_ = reinterpret_cast<char*>(start);
    std::size_t got = 0;
    while (got < bytes.size_) {
        const ::ssize_t read = ::read(file.Get(), bytes.data_ + got, bytes.size_ - got);
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0)
            FailToOpen(path, errno);
        if (read == 0)
            break;
        got += static_cast<std::size_t>(read);
    }
    bytes.size_ = got;
    return bytes;
}

} // namespace hohmodar
