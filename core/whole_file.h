#pragma once
#include <compare>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace hohmodar {

// What tells one file from another however it is named: links and other spellings of a path give the
// same identity. On POSIX systems the device and the inode; on Windows the volume's serial number and
// the file's index on it.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t node = 0;
    auto operator<=>(const FileIdentity&) const = default;
};

// A file's bytes, read whole; they live as long as the object.
class FileBytes {
public:
    FileBytes() = default;
    ~FileBytes();
    FileBytes(FileBytes&& other) noexcept;
    FileBytes& operator=(FileBytes&& other) noexcept;
    FileBytes(const FileBytes&) = delete;
    FileBytes& operator=(const FileBytes&) = delete;

    std::string_view View() const { return {data_, size_}; }
    FileIdentity Identity() const { return identity_; }

private:
    friend FileBytes ReadWholeFile(const std::filesystem::path& path);
    char* data_ = nullptr;
    std::size_t size_ = 0;
    void* mapping_ = nullptr; // the memory that holds the bytes, as the system gave it
    std::size_t mappingSize_ = 0;
    FileIdentity identity_;
};

// A regular file's bytes, as many as it had when it was opened, so a file that grows meanwhile, or a
// link to a device, cannot make the read run on. A folder, a FIFO, a device or a socket is no file
// to read and is never opened in a way that could wait. Raises EFOpenError
// "Cannot open file "<path>". <reason>" when the file cannot be read.
FileBytes ReadWholeFile(const std::filesystem::path& path);

// The same, with nothing where ReadWholeFile raises: for the files a command does without.
std::optional<FileBytes> ReadFileIfReadable(const std::filesystem::path& path);

} // namespace hohmodar
