#pragma once
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace hohmodar {

struct FreeBytes {
    void* block = nullptr; // what was allocated, when the bytes start inside it
    void operator()(char* bytes) const;
};
using ByteBuffer = std::unique_ptr<char[], FreeBytes>;

// Room for capacity bytes, not cleared, which on a large file costs as much as a good part of the
// read. A buffer of megabytes is placed so the system can back it with large pages: filling millions
// of bytes page by small page costs a fresh process several times the read itself.
ByteBuffer AllocateBytes(std::size_t capacity);

// A file's bytes.
struct FileBytes {
    ByteBuffer data;
    std::size_t size = 0;
    std::string_view View() const { return std::string_view(data.get(), size); }
};

// The whole file; a missing or unreadable file gives no bytes.
FileBytes ReadFileOrNothing(const std::filesystem::path& path);

// The file's present bytes ahead of rewriting it: nothing for a missing file. Raises
// EIniFileException when the file exists but cannot be both read and written, so that a file a
// write may not touch is never replaced.
std::string ReadFileToRewrite(const std::filesystem::path& path);

// Replaces the file, or creates it, in one step: a temporary file in the same folder is written in
// full and then renamed over it, so a reader sees the old bytes or the new, never a part. Raises
// EIniFileException and leaves the folder as it was on any failure.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

// "Unable to write to <path>", the path in the code page.
std::string UnableToWriteMessage(const std::filesystem::path& path);

} // namespace hohmodar
