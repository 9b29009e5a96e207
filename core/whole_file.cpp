/*
 * Moves FileBytes without copying and turns an unreadable file into an empty optional.
 */
#include "core/whole_file.h"

#include <utility>

#include "core/exceptions.h"

// What both systems share; whole_file_<system>.cpp reads the file and releases its memory.
namespace hohmodar {

// The source is left with no data and no mapping, so its destructor frees nothing.
FileBytes::FileBytes(FileBytes&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)),
      mapping_(std::exchange(other.mapping_, nullptr)), mappingSize_(std::exchange(other.mappingSize_, 0)),
      identity_(other.identity_)
{
}

FileBytes& FileBytes::operator=(FileBytes&& other) noexcept
{
    // Taking other into a local first lets that local's destructor free what this object held, and
    // it also keeps a self-move harmless.
    FileBytes moved(std::move(other));
    std::swap(data_, moved.data_);
    std::swap(size_, moved.size_);
    std::swap(mapping_, moved.mapping_);
    std::swap(mappingSize_, moved.mappingSize_);
    std::swap(identity_, moved.identity_);
    return *this;
}

std::optional<FileBytes> ReadFileIfReadable(const std::filesystem::path& path)
{
    try {
        return ReadWholeFile(path);
    } catch (const EFOpenError&) {
        return std::nullopt;
    }
}

} // namespace hohmodar
