#include "core/atomic_file.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/file_errors.h"

namespace hohmodar {
namespace {

constexpr int kCleanedSignals[] = {SIGINT, SIGTERM, SIGHUP};

std::atomic<const char*> gNamedTemporary{nullptr};

extern "C" void RemoveTemporaryAndEnd(int signal)
{
    if (const char* name = gNamedTemporary.exchange(nullptr))
        ::unlink(name);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// While a temporary file has a name, a signal that would end the process removes it first. Signals
// the program ignores stay ignored.
class RemovedOnSignal {
public:
    explicit RemovedOnSignal(const char* name) : previousName_(gNamedTemporary.exchange(name))
    {
        struct sigaction action {};
        action.sa_handler = RemoveTemporaryAndEnd;
        sigemptyset(&action.sa_mask);
        for (std::size_t i = 0; i < std::size(kCleanedSignals); ++i) {
            ::sigaction(kCleanedSignals[i], nullptr, &previous_[i]);
            if (previous_[i].sa_handler != SIG_IGN)
                ::sigaction(kCleanedSignals[i], &action, nullptr);
        }
    }
    ~RemovedOnSignal()
    {
        for (std::size_t i = 0; i < std::size(kCleanedSignals); ++i)
            ::sigaction(kCleanedSignals[i], &previous_[i], nullptr);
        gNamedTemporary.store(previousName_);
    }
    RemovedOnSignal(const RemovedOnSignal&) = delete;
    RemovedOnSignal& operator=(const RemovedOnSignal&) = delete;

private:
    const char* previousName_;
    struct sigaction previous_[std::size(kCleanedSignals)] {};
};

// The file a chain of symbolic links ends at, which need not exist yet.
std::filesystem::path FollowLinks(std::filesystem::path path)
{
    for (int hops = 0; hops < 40; ++hops) {
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
            return path;
        std::error_code error;
        const std::filesystem::path next = std::filesystem::read_symlink(path, error);
        if (error)
            return path;
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    return path;
}

// A name of the form ".hohmodar-XXXXXXXX.tmp" in the folder: short, so that it fits wherever the
// target's own name does.
std::filesystem::path TemporaryName(const std::filesystem::path& folder)
{
    static std::minstd_rand random(static_cast<unsigned>(std::random_device{}()) ^ static_cast<unsigned>(::getpid()));
    char name[32];
    std::snprintf(name, sizeof name, ".hohmodar-%08x.tmp", static_cast<unsigned>(random()));
    return folder / name;
}

mode_t CreationMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

class AtomicFile::State {
public:
    explicit State(std::filesystem::path path);
    ~State();
    void Write(std::string_view bytes);
    void Commit();

private:
    [[noreturn]] void Fail(int error) const;
    std::filesystem::path Folder() const; // the target's, where its temporary file goes
    void OpenTemporary(const struct stat* existing);
    std::string LinkTemporary();

    std::filesystem::path path_;   // as given, for messages
    std::filesystem::path target_; // the file the bytes replace
    int fd_ = -1;
    bool inPlace_ = false;
    bool unnamed_ = false;
    std::string temporary_;          // the temporary file's name while it has one
    std::shared_ptr<void> removal_; // removes that name when a signal ends the process
};

AtomicFile::AtomicFile(std::filesystem::path path) : state_(std::make_unique<State>(std::move(path))) {}

AtomicFile::~AtomicFile() = default;

void AtomicFile::Write(std::string_view bytes)
{
    state_->Write(bytes);
}

void AtomicFile::Commit()
{
    state_->Commit();
}

AtomicFile::State::State(std::filesystem::path path) : path_(std::move(path))
{
    struct stat status {};
    const bool exists = ::stat(path_.c_str(), &status) == 0;
    if (!exists && errno != ENOENT)
        Fail(errno);
    if (exists && (S_ISCHR(status.st_mode) || S_ISFIFO(status.st_mode))) {
        inPlace_ = true;
        fd_ = ::open(path_.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
        if (fd_ < 0)
            Fail(errno);
        return;
    }
    if (exists && S_ISDIR(status.st_mode))
        Fail(EISDIR);
    if (exists && !S_ISREG(status.st_mode))
        ThrowCreateError(path_, "Not a regular file");
    target_ = FollowLinks(path_);
    // A rename would replace a read-only file, which a plain write could not: keep that refusal.
    if (exists && ::access(target_.c_str(), W_OK) != 0)
        Fail(errno);
    OpenTemporary(exists ? &status : nullptr);
}

AtomicFile::State::~State()
{
    if (fd_ >= 0)
        ::close(fd_);
    if (!temporary_.empty())
        ::unlink(temporary_.c_str());
    removal_.reset();
}

void AtomicFile::State::Fail(int error) const
{
    ThrowCreateError(path_, std::strerror(error != 0 ? error : EIO));
}

std::filesystem::path AtomicFile::State::Folder() const
{
    return target_.has_parent_path() ? target_.parent_path() : ".";
}

void AtomicFile::State::OpenTemporary(const struct stat* existing)
{
    const std::filesystem::path folder = Folder();
    // An unnamed file needs /proc to be given its name at the end.
    if (::access("/proc/self/fd", X_OK) == 0) {
        fd_ = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        unnamed_ = fd_ >= 0;
    }
    if (fd_ < 0) {
        // The file system has no unnamed files: a named one, made so that it takes over no other file.
        for (int attempt = 0; fd_ < 0 && attempt < 100; ++attempt) {
            temporary_ = TemporaryName(folder).string();
            fd_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            if (fd_ < 0 && errno != EEXIST)
                break;
        }
        if (fd_ < 0) {
            const int error = errno;
            temporary_.clear();
            Fail(error);
        }
        removal_ = std::make_shared<RemovedOnSignal>(temporary_.c_str());
    }
    if (existing) {
        ::fchmod(fd_, existing->st_mode & 07777);
        if (existing->st_uid != ::geteuid() || existing->st_gid != ::getegid()) {
            // Only a privileged process may give a file away; the others keep it as their own.
            [[maybe_unused]] const int given = ::fchown(fd_, existing->st_uid, existing->st_gid);
        }
    } else if (!unnamed_) {
        ::fchmod(fd_, CreationMode());
    }
}

void AtomicFile::State::Write(std::string_view bytes)
{
    while (!bytes.empty()) {
        const ::ssize_t written = ::write(fd_, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            Fail(errno);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

// The name an unnamed file takes just before the rename, for the moment between the two.
std::string AtomicFile::State::LinkTemporary()
{
    const std::filesystem::path folder = Folder();
    const std::string self = "/proc/self/fd/" + std::to_string(fd_);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = TemporaryName(folder).string();
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return name;
        if (errno != EEXIST)
            Fail(errno);
    }
    Fail(EEXIST);
}

// No sync to the disk: the rename is what keeps a failed run away from the old file.
void AtomicFile::State::Commit()
{
    if (inPlace_)
        return;
    if (unnamed_) {
        temporary_ = LinkTemporary();
        removal_ = std::make_shared<RemovedOnSignal>(temporary_.c_str());
    }
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0)
        Fail(errno);
    if (::rename(temporary_.c_str(), target_.c_str()) != 0)
        Fail(errno);
    temporary_.clear();
    removal_.reset();
}

} // namespace hohmodar
