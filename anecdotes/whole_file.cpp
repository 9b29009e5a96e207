/*
 * Reads a file's bytes into a string with C stdio, sizing the buffer from the filesystem's
 * reported size and growing it by 65536 bytes while data keeps coming. ReadFileIfReadable calls
 * ReadWholeFile only for regular files and returns an empty optional when ReadWholeFile throws
 * EFOpenError.
 */
#include "anecdotes/whole_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <system_error>

#include "anecdotes/file_errors.h"
#include "core/exceptions.h"

namespace hohmodar {
namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

} // namespace

std::string ReadWholeFile(const std::filesystem::path& path)
{
    // Cleared so that a failing fopen reports its own errno rather than one left over from
    // earlier.
    errno = 0;
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.string().c_str(), "rb"));
    if (!file)
        ThrowOpenError(path, std::strerror(errno));
    // One read into a buffer of the file's size; the loop only goes on for a file that grew.
    std::error_code sizeError;
    const auto size = std::filesystem::file_size(path, sizeError);
    // When the size cannot be found the buffer starts empty, and the loop's first pass grows it by
    // 65536 bytes.
    std::string bytes(sizeError ? 0 : static_cast<std::size_t>(size), '\0');
    std::size_t got = 0;
    errno = 0;
    for (;;) {
        if (got == bytes.size())
            bytes.resize(bytes.size() + (1 << 16));
        const std::size_t read = std::fread(bytes.data() + got, 1, bytes.size() - got, file.get());
        got += read;
        // A file of exactly the reported size fills the buffer without reaching end of file, so a
        // second fread that returns 0 ends the loop.
        if (read == 0 || std::feof(file.get()) || std::ferror(file.get()))
            break;
    }
    bytes.resize(got);
    if (std::ferror(file.get()))
        ThrowOpenError(path, std::strerror(errno != 0 ? errno : EIO));
    return bytes;
}

std::optional<std::string> ReadFileIfReadable(const std::filesystem::path& path)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return std::nullopt;
    try {
        return ReadWholeFile(path);
    } catch (const EFOpenError&) {
        return std::nullopt;
    }
}

} // namespace hohmodar
