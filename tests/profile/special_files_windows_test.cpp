// The profile files of POSIX, which Windows has not; the behaviour where Windows has it is in core_tests,
// and here for links.
#include <gtest/gtest.h>

#include <windows.h>

#include "profile/ini_file.h"
#include "profile_files.h"

using namespace hohmodar;

TEST(ProfileReader, ReadsWhatCannotBeReadAsEmpty)
{
    GTEST_SKIP() << "POSIX by nature: a FIFO and a link to /dev/zero; the folder and the device cases are in core_tests on Windows";
}

TEST(ProfileWriter, ASettingsFileThatIsNoRegularFileIsNotWritten)
{
    GTEST_SKIP() << "POSIX by nature: a FIFO and links to it and to /dev/null; NUL is written in place on Windows (core_tests)";
}

// Where the system lets a user make symbolic links (an administrator, developer mode, Wine), a settings
// file that is one stays one, and the file it leads to takes the new value.
TEST(ProfileWriter, ASettingsFileThatIsALinkStaysOne)
{
    ScratchFolder folder;
    std::filesystem::create_directory(folder / "dotfiles");
    WriteBytes(folder / "dotfiles" / "hohmodar.ini", "; mine\r\n[--]\r\nanecs_show=2\r\n");
    const std::filesystem::path link = folder / "prog.exe.ini";
    if (!CreateSymbolicLinkW(link.c_str(), (folder / "dotfiles" / "hohmodar.ini").c_str(),
                             SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE))
        GTEST_SKIP() << "this user may not make symbolic links here (error " << GetLastError() << ")";
    if (ReadBytes(link) != ReadBytes(folder / "dotfiles" / "hohmodar.ini"))
        GTEST_SKIP() << "the system does not follow the links it makes (Wine 8); tests/windows/link-stays-link "
                        "writes through a link of the host system instead";
    TIniFile(link).WriteInteger("--", "anecs_show", 9);
    EXPECT_EQ(ReadBytes(folder / "dotfiles" / "hohmodar.ini"), "; mine\r\n[--]\r\nanecs_show=9\r\n");
    EXPECT_EQ(ReadBytes(link), "; mine\r\n[--]\r\nanecs_show=9\r\n");
    // Written through the link, not over it: a second write lands in the same file.
    TIniFile(link).WriteInteger("--", "anecs_show", 4);
    EXPECT_EQ(ReadBytes(folder / "dotfiles" / "hohmodar.ini"), "; mine\r\n[--]\r\nanecs_show=4\r\n");
}
