#include "core/atomic_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

#include <windows.h>

#include "core/file_errors.h"
#include "core/windows_support.h"

namespace hohmodar {
namespace {

// A name of the form ".hohmodar-XXXXXXXX.tmp" in the folder, as on the other systems.
std::filesystem::path TemporaryName(const std::filesystem::path& folder)
{
    static std::minstd_rand random(static_cast<unsigned>(std::random_device{}()) ^
                                   static_cast<unsigned>(GetCurrentProcessId()));
    char name[32];
    std::snprintf(name, sizeof name, ".hohmodar-%08x.tmp", static_cast<unsigned>(random()));
    return folder / name;
}

// Whether the system deletes the file when its last handle closes, so that a process ended by Ctrl+C,
// by another program or by a crash leaves no temporary file behind, as the signal handlers see to on
// POSIX systems.
bool DeleteOnClose(HANDLE file, bool deleted)
{
    FILE_DISPOSITION_INFO disposition{};
    disposition.DeleteFile = deleted ? TRUE : FALSE;
    return SetFileInformationByHandle(file, FileDispositionInfo, &disposition, sizeof disposition) != FALSE;
}

// The file an open handle leads to, links followed; the given path where the system cannot say.
std::filesystem::path FileBehind(HANDLE file, const std::filesystem::path& given)
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetFinalPathNameByHandleW(file, path.data(), static_cast<DWORD>(path.size()),
                                                       FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        if (length == 0)
            return given;
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(length + 1);
    }
}

} // namespace

class AtomicFile::State {
public:
    explicit State(std::filesystem::path path);
    ~State();
    void Write(std::string_view bytes);
    void Commit();

private:
    [[noreturn]] void Fail(DWORD error) const { ThrowCreateError(path_, PathErrorText(path_, error)); }
    void OpenTemporary();

    std::filesystem::path path_;   // as given, for messages
    std::filesystem::path target_; // the file replaced: a link's target, so that the link stays a link
    HANDLE handle_ = INVALID_HANDLE_VALUE;
    bool inPlace_ = false;
    bool exists_ = false;
    std::filesystem::path temporary_; // the temporary file while it exists
};

AtomicFile::AtomicFile(std::filesystem::path path) : state_(std::make_unique<State>(std::move(path)))
{
}

AtomicFile::~AtomicFile() = default;

void AtomicFile::Write(std::string_view bytes)
{
    state_->Write(bytes);
}

void AtomicFile::Commit()
{
    state_->Commit();
}

AtomicFile::State::State(std::filesystem::path path) : path_(std::move(path)), target_(path_)
{
    const DWORD attributes = GetFileAttributesW(path_.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        ThrowCreateError(path_, std::strerror(EISDIR));
    // Opened for writing only to learn what it is, and that it may be written: a read-only file, or
    // one that another program holds without sharing, refuses here, before anything is written.
    const HANDLE existing =
        CreateFileW(path_.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (existing == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        if (error != ERROR_FILE_NOT_FOUND)
            Fail(error);
    } else {
        const DWORD type = GetFileType(existing);
        if (type == FILE_TYPE_CHAR || type == FILE_TYPE_PIPE) {
            handle_ = existing;
            inPlace_ = true;
            return;
        }
        if (type == FILE_TYPE_DISK)
            target_ = FileBehind(existing, path_);
        CloseHandle(existing);
        if (type != FILE_TYPE_DISK)
            ThrowCreateError(path_, "Not a regular file");
        exists_ = true;
    }
    OpenTemporary();
}

AtomicFile::State::~State()
{
    if (handle_ != INVALID_HANDLE_VALUE)
        CloseHandle(handle_);
    if (!temporary_.empty())
        DeleteFileW(temporary_.c_str());
}

void AtomicFile::State::OpenTemporary()
{
    const std::filesystem::path folder = target_.has_parent_path() ? target_.parent_path() : std::filesystem::path(".");
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path name = TemporaryName(folder);
        handle_ = CreateFileW(name.c_str(), GENERIC_WRITE | DELETE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                              nullptr);
        if (handle_ != INVALID_HANDLE_VALUE) {
            temporary_ = name;
            if (!DeleteOnClose(handle_, true))
                Fail(GetLastError());
            return;
        }
        const DWORD error = GetLastError();
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS)
            Fail(error);
    }
    Fail(ERROR_FILE_EXISTS);
}

void AtomicFile::State::Write(std::string_view bytes)
{
    while (!bytes.empty()) {
        const DWORD want = bytes.size() > 0x40000000 ? 0x40000000 : static_cast<DWORD>(bytes.size());
        DWORD written = 0;
        if (!WriteFile(handle_, bytes.data(), want, &written, nullptr))
            Fail(GetLastError());
        bytes.remove_prefix(written);
    }
}

void AtomicFile::State::Commit()
{
    if (inPlace_)
        return;
    // Written through before it takes the old file's place, so that a crash leaves one or the other.
    if (!FlushFileBuffers(handle_) || !DeleteOnClose(handle_, false))
        Fail(GetLastError());
    const HANDLE handle = handle_;
    handle_ = INVALID_HANDLE_VALUE;
    if (!CloseHandle(handle))
        Fail(GetLastError());
    // ReplaceFileW keeps the replaced file's attributes on Windows, and Wine's does not: they are put
    // back all the same.
    const DWORD attributes = exists_ ? GetFileAttributesW(target_.c_str()) : INVALID_FILE_ATTRIBUTES;
    const bool replaced =
        exists_ ? ReplaceFileW(target_.c_str(), temporary_.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr,
                               nullptr)
                : MoveFileExW(temporary_.c_str(), target_.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (!replaced)
        Fail(GetLastError());
    temporary_.clear();
    if (attributes != INVALID_FILE_ATTRIBUTES)
        SetFileAttributesW(target_.c_str(), attributes);
}

} // namespace hohmodar
