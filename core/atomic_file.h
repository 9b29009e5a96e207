#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct stat;

namespace hohmodar {

// Writes a file so that a reader sees its old bytes or the new ones, never a part, and a failed or
// interrupted run leaves it as it was:
// - a regular file, or a missing one, is replaced at Commit by a file written beside it, which takes
//   over the old file's permission bits (and owner and group where the process may);
// - a symbolic link is followed, and the file it leads to is replaced in that file's own folder, so
//   the link stays a link;
// - a character device or a FIFO (/dev/stdout, say) is written in place, as it is given;
// - anything else, a folder among them, cannot be written.
// The bytes wait in an unnamed file where the system has them, else in a short hidden name that a
// failure, SIGINT, SIGTERM or SIGHUP removes. The folder is not created. Every failure raises
// EFCreateError "Cannot create file "<path>". <reason>".
class AtomicFile {
public:
    explicit AtomicFile(std::filesystem::path path);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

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

// Replaces the file's content with bytes, as AtomicFile does.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

} // namespace hohmodar
