/*
 * Reads a file whole on Windows into one heap block. The path is checked for a folder, then opened
 * and checked to be a disk file. It is then read in chunks up to the size it had when opened. The
 * block's start is kept as both data and mapping, and the destructor frees it.
 */
#include "core/whole_file.h"

#include <cerrno>
#include <cstring>
#include <new>

#include <windows.h>

#include "core/file_errors.h"
#include "core/windows_handle.h"
#include "core/windows_support.h"

namespace hohmodar {
namespace {

[[noreturn]] void FailToOpen(const std::filesystem::path& path, DWORD error)
{
    ThrowOpenError(path, PathErrorText(path, error));
}

} // namespace

FileBytes::~FileBytes()
{
    // mapping_ is null for an empty file, and delete[] of null does nothing.
    delete[] static_cast<char*>(mapping_);
}

FileBytes ReadWholeFile(const std::filesystem::path& path)
{
    // A folder cannot be opened as a file at all; a device name (NUL, CON, COM1) opens as one, and is
    // told apart by its handle's kind before anything is read from it.
    const DWORD attributes = GetFileAttributesW(path.c_str());
    // Where the attributes cannot be read, the open below reports the reason.
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        ThrowOpenError(path, std::strerror(EISDIR));
    // The sharing flags let other programs keep writing or deleting the file while it is read;
    // OPEN_EXISTING never creates one.
    const OwnedHandle file(CreateFileW(path.c_str(), GENERIC_READ,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                       FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file)
        FailToOpen(path, GetLastError());
    if (GetFileType(file.Get()) != FILE_TYPE_DISK)
        ThrowOpenError(path, "Not a regular file");
    BY_HANDLE_FILE_INFORMATION information{};
    if (!GetFileInformationByHandle(file.Get(), &information))
        FailToOpen(path, GetLastError());

    FileBytes bytes;
    bytes.identity_ = FileIdentity{information.dwVolumeSerialNumber,
                                   (std::uint64_t{information.nFileIndexHigh} << 32) | information.nFileIndexLow};
    const std::uint64_t size = (std::uint64_t{information.nFileSizeHigh} << 32) | information.nFileSizeLow;
    // Refused before any allocation is tried.
    if (size > SIZE_MAX / 2)
        throw std::bad_alloc();
    bytes.size_ = static_cast<std::size_t>(size);
    if (bytes.size_ == 0)
        return bytes;
    bytes.data_ = new char[bytes.size_];
    bytes.mapping_ = bytes.data_;
    bytes.mappingSize_ = bytes.size_;
    std::size_t got = 0;
    while (got < bytes.size_) {
        const std::size_t rest = bytes.size_ - got;
        // At most 2^30 bytes are requested per call, so each request fits the DWORD that ReadFile
        // takes.
        const DWORD want = rest > 0x40000000 ? 0x40000000 : static_cast<DWORD>(rest);
        DWORD read = 0;
        if (!ReadFile(file.Get(), bytes.data_ + got, want, &read, nullptr))
            FailToOpen(path, GetLastError());
        // A file that shrank ends the read early, and size_ then counts only the bytes read.
        if (read == 0)
            break;
        got += read;
    }
    bytes.size_ = got;
    return bytes;
}

} // namespace hohmodar
