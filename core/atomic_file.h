#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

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
// On Windows the file written beside the target is flushed to the disk and then takes the target's
// place through ReplaceFileW, which keeps the replaced file's attributes (a new file is moved into
// place, written through); a device name such as NUL or CON is written in place; a read-only file,
// or one another program holds open without sharing it, gives the file error and stays as it was.
// The file beside it is deleted by the system if the process ends before Commit, however it ends.
class AtomicFile {
public:
    explicit AtomicFile(std::filesystem::path path);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    void Write(std::string_view bytes);
    void Commit();

private:
    class State; // the system's own: atomic_file_<system>.cpp
    std::unique_ptr<State> state_;
};

// Replaces the file's content with bytes, as AtomicFile does.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

} // namespace hohmodar
