// Reading and replacing files of every kind a path can name: what a hostile data pack or output name
// could be. Kinds of files, not permission bits, so that running as root changes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include "core/atomic_file.h"
#include "core/exceptions.h"
#include "core/whole_file.h"
#include "tests/support/temp_folder.h"

using namespace hohmodar;

namespace {

// Makes a socket file at path, as a running server leaves one.
void MakeSocket(const std::filesystem::path& path)
{
    // The path is truncated to one byte less than sun_path, and the zero-filled address keeps the
    // terminator. Closing the socket leaves its file in place.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.string().copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
}

// Returns the open error's message, or "no error" when reading succeeds. Any other exception
// passes through to the test.
std::string OpenErrorOf(const std::filesystem::path& path)
{
    try {
        ReadWholeFile(path);
    } catch (const EFOpenError& e) {
        return e.Message();
    }
    return "no error";
}

// Works like OpenErrorOf, but for ReplaceFile and its create error.
std::string CreateErrorOf(const std::filesystem::path& path)
{
    try {
        ReplaceFile(path, "new");
    } catch (const EFCreateError& e) {
        return e.Message();
    }
    return "no error";
}

} // namespace

TEST(WholeFile, OnlyARegularFileIsReadAndNothingWaitsOrRunsOn)
{
    TempFolder folder;
    WriteBytes(folder / "plain", "bytes");
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
    MakeSocket(folder / "socket");
    std::filesystem::create_directory(folder / "folder");
    // A link to a character device is refused too, so reading never runs on without end.
    std::filesystem::create_symlink("/dev/zero", folder / "zero");
    std::filesystem::create_symlink(folder / "fifo", folder / "to fifo");
    std::filesystem::create_symlink(folder / "plain", folder / "to plain");

    EXPECT_EQ(ReadWholeFile(folder / "plain").View(), "bytes");
    EXPECT_EQ(ReadWholeFile(folder / "to plain").View(), "bytes");
    const struct {
        const char* name;
        const char* reason;
    } refused[] = {
        {"fifo", "Not a regular file"},   {"to fifo", "Not a regular file"}, {"socket", "Not a regular file"},
        {"zero", "Not a regular file"},   {"folder", "Is a directory"},      {"missing", "No such file or directory"},
    };
    for (const auto& [name, reason] : refused) {
        SCOPED_TRACE(name);
        // The message is the quoted path, a full stop and the reason, for example Cannot open file
        // "<path>". Is a directory.
        EXPECT_EQ(OpenErrorOf(folder / name), "Cannot open file \"" + (folder / name).string() + "\". " + reason);
        // The same paths give an empty result here instead of an exception.
        EXPECT_FALSE(ReadFileIfReadable(folder / name));
    }
}

TEST(WholeFile, AFileReadsAsItWasWhenOpenedWhateverHappensToItAfterwards)
{
    TempFolder folder;
    WriteBytes(folder / "pack", "[s]\r\nk=1\r\n");
    // The bytes are held as they were when read, so rewriting the file in place afterwards leaves
    // the view unchanged.
    const FileBytes bytes = ReadWholeFile(folder / "pack");
    WriteBytes(folder / "pack", "x"); // cut short and rewritten in place
    EXPECT_EQ(bytes.View(), "[s]\r\nk=1\r\n");
}

TEST(AtomicFile, ARegularFileIsReplacedKeepingItsPermissionBitsAndOwner)
{
    TempFolder folder;
    const auto path = folder / "anec.sql";
    WriteBytes(path, "old");
    ::chmod(path.c_str(), 0600);
    // Only root may give a file away, so only root can see the owner kept.
    const bool root = ::geteuid() == 0;
    // The 65534 owner is set only under root, so owner checks happen only there.
    if (root) {
        ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
    }
    ReplaceFile(path, "new");
    EXPECT_EQ(ReadBytes(path), "new");
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    // The mask keeps the permission bits along with the setuid, setgid and sticky bits.
    EXPECT_EQ(status.st_mode & 07777, 0600u);
    if (root) {
        EXPECT_EQ(status.st_uid, 65534u);
        EXPECT_EQ(status.st_gid, 65534u);
    }
    // No temporary file is left beside the target.
    EXPECT_EQ(NamesIn(folder.Path()), std::set<std::string>{"anec.sql"});
}

TEST(AtomicFile, ALinkStaysALinkAndItsTargetIsReplacedInItsOwnFolder)
{
    TempFolder folder;
    std::filesystem::create_directory(folder / "dotfiles");
    WriteBytes(folder / "dotfiles" / "hohmodar.ini", "old");
    // The link's target is relative, so it resolves from the link's own folder into dotfiles.
    std::filesystem::create_symlink("dotfiles/hohmodar.ini", folder / "link.ini");
    std::filesystem::create_symlink(folder / "dotfiles" / "new.ini", folder / "dangling.ini");

    ReplaceFile(folder / "link.ini", "new");
    // A dangling link gets its target created, and the link itself stays a link.
    ReplaceFile(folder / "dangling.ini", "made");
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.ini"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "dangling.ini"));
    EXPECT_EQ(ReadBytes(folder / "dotfiles" / "hohmodar.ini"), "new");
    EXPECT_EQ(ReadBytes(folder / "dotfiles" / "new.ini"), "made");
    EXPECT_EQ(NamesIn(folder / "dotfiles"), (std::set<std::string>{"hohmodar.ini", "new.ini"}));
}

TEST(AtomicFile, ADeviceOrAFifoIsWrittenInPlace)
{
    TempFolder folder;
    // A null device of its own where the process may make one (root may), never the system's.
    const auto device = folder / "null";
    // Making the device needs privilege, so this block runs only where mknod succeeds.
    if (::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) {
        ReplaceFile(device, "gone");
        struct stat status {};
        ASSERT_EQ(::stat(device.c_str(), &status), 0);
        EXPECT_TRUE(S_ISCHR(status.st_mode));
        std::filesystem::remove(device);
    }

    const auto fifo = folder / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // A reader is opened first, without blocking, so that writing into the fifo finds one.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    ReplaceFile(fifo, "through the fifo");
    char got[64] = {};
    // The text "through the fifo" is 16 bytes long.
    EXPECT_EQ(::read(reader, got, sizeof got), 16);
    EXPECT_STREQ(got, "through the fifo");
    ::close(reader);
    // The device was removed above, so only the fifo should remain.
    EXPECT_EQ(NamesIn(folder.Path()), std::set<std::string>{"fifo"});
}

TEST(AtomicFile, WhatCannotHoldAFileGivesTheFileError)
{
    TempFolder folder;
    std::filesystem::create_directory(folder / "folder");
    MakeSocket(folder / "socket");
    WriteBytes(folder / "file", "x");
    const std::pair<std::filesystem::path, const char*> cases[] = {
        {folder / "folder", "Is a directory"},
        {folder / "socket", "Not a regular file"},
        {folder / "file" / "below a file", "Not a directory"},
        {folder / "missing" / "out", "No such file or directory"},
    };
    for (const auto& [path, reason] : cases) {
        SCOPED_TRACE(path.string());
        // The create message has the same shape as the open message, with the reason after the
        // quoted path.
        EXPECT_EQ(CreateErrorOf(path), "Cannot create file \"" + path.string() + "\". " + reason);
    }
    // No refused target leaves a file behind, and the folder stays empty.
    EXPECT_EQ(NamesIn(folder.Path()), (std::set<std::string>{"file", "folder", "socket"}));
    EXPECT_TRUE(std::filesystem::is_empty(folder / "folder"));
}

TEST(AtomicFile, TheLongestNameAFolderTakesCanBeWritten)
{
    TempFolder folder;
    // A 240-character name is written twice, and the second write replaces the first.
    const auto path = folder / std::string(240, 'n');
    ReplaceFile(path, "one");
    ReplaceFile(path, "two");
    EXPECT_EQ(ReadBytes(path), "two");
    EXPECT_EQ(NamesIn(folder.Path()).size(), 1u);
}

TEST(AtomicFile, AFileNotCommittedLeavesNothingBehind)
{
    TempFolder folder;
    WriteBytes(folder / "kept", "old");
    {
        // Each file goes out of scope without a commit, so the existing file keeps "old" and the
        // new one is never made.
        AtomicFile file(folder / "kept");
        file.Write("never committed");
    }
    {
        AtomicFile file(folder / "new");
        file.Write("never committed");
    }
    EXPECT_EQ(ReadBytes(folder / "kept"), "old");
    EXPECT_EQ(NamesIn(folder.Path()), std::set<std::string>{"kept"});
}
