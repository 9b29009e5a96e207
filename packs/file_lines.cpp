#include "packs/file_lines.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include "core/file_errors.h"

namespace hohmodar {

bool TextLines::Next(SourceLine& line)
{
    LineSpan span;
    if (!splitter_.Next(span))
        return false;
    line = SourceLine{text_.substr(span.begin, span.end - span.begin), ++number_, false};
    return true;
}

namespace {

// A file that is no regular file is not opened at all: opening a FIFO waits for a writer, and opening
// a device may do whatever the device does on an open.
std::uintmax_t RegularFileSize(const std::filesystem::path& path)
{
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (error)
        ThrowOpenError(path, error.message());
    if (std::filesystem::is_directory(status))
        ThrowOpenError(path, std::make_error_code(std::errc::is_a_directory).message());
    if (!std::filesystem::is_regular_file(status))
        ThrowOpenError(path, "Not a regular file");
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error)
        ThrowOpenError(path, error.message());
    return size;
}

} // namespace

FileLines::FileLines(const std::filesystem::path& path, std::size_t bufferSize, std::size_t lineCap)
    : path_(path), buffer_(bufferSize == 0 ? 1 : bufferSize), cap_(lineCap)
{
    left_ = RegularFileSize(path);
    file_.rdbuf()->pubsetbuf(nullptr, 0); // the buffer here is the only one
    errno = 0;
    file_.open(path, std::ios::binary);
    if (!file_.is_open())
        ThrowOpenError(path, std::strerror(errno != 0 ? errno : EIO));
}

bool FileLines::Fill()
{
    at_ = 0;
    filled_ = 0;
    if (left_ == 0)
        return false;
    const std::size_t want = left_ < buffer_.size() ? static_cast<std::size_t>(left_) : buffer_.size();
    errno = 0;
    file_.read(buffer_.data(), static_cast<std::streamsize>(want));
    filled_ = static_cast<std::size_t>(file_.gcount());
    if (file_.bad())
        ThrowOpenError(path_, std::strerror(errno != 0 ? errno : EIO));
    if (filled_ < want) // shorter than it was: what is there is all
        left_ = 0;
    else
        left_ -= filled_;
    return filled_ > 0;
}

bool FileLines::Next(SourceLine& line)
{
    line_.clear();
    bool started = false; // a byte of this line, or its end, has been seen
    bool cut = false;
    for (;;) {
        if (at_ == filled_ && !Fill()) {
            afterCr_ = false;
            if (!started)
                return false;
            break;
        }
        if (afterCr_) {
            afterCr_ = false;
            if (buffer_[at_] == '\n') {
                ++at_;
                continue;
            }
        }
        started = true;
        const char* begin = buffer_.data() + at_;
        const std::size_t size = filled_ - at_;
        const void* lf = std::memchr(begin, '\n', size);
        const std::size_t before = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - begin) : size;
        const void* cr = std::memchr(begin, '\r', before);
        const std::size_t length = cr ? static_cast<std::size_t>(static_cast<const char*>(cr) - begin) : before;
        const std::size_t room = cap_ - line_.size();
        if (length > room)
            cut = true;
        line_.append(begin, length < room ? length : room);
        at_ += length;
        if (at_ < filled_) { // a line end
            afterCr_ = buffer_[at_] == '\r';
            ++at_;
            break;
        }
    }
    line = SourceLine{line_, ++number_, cut};
    return true;
}

} // namespace hohmodar
