// The profile files where only POSIX has them: FIFOs, devices and symbolic links.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include <sys/stat.h>

#include "core/exceptions.h"
#include "profile/ini_file.h"
#include "profile_files.h"

using hohmodar::EIniFileException;
using hohmodar::TIniFile;

TEST(ProfileReader, ReadsWhatCannotBeReadAsEmpty)
{
    ScratchFolder folder;
    std::filesystem::create_directory(folder / "a folder.ini");
    WriteBytes(folder / "plain file", "x");
    ASSERT_EQ(mkfifo((folder / "fifo.ini").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", folder / "zero.ini");
    const std::filesystem::path paths[] = {folder / "missing.ini", folder / "a folder.ini", folder / "plain file" / "x.ini",
                                           folder / "fifo.ini", folder / "zero.ini"};
    for (const auto& path : paths) {
        SCOPED_TRACE(path.string());
        TIniFile ini(path);
        EXPECT_EQ(ini.ReadString("s", "k", "d"), "d");
        EXPECT_EQ(ini.ReadInteger("config", "count", 0), 0);
        EXPECT_TRUE(Keys(ini, "s").empty());
        EXPECT_TRUE(Lines(ini, "").empty());
    }
}

// Opening a FIFO for writing waits for a reader, and a device does what it does: a settings file is a
// regular file or none, and the save of anything else fails at once, leaving it as it is.
TEST(ProfileWriter, ASettingsFileThatIsNoRegularFileIsNotWritten)
{
    ScratchFolder folder;
    ASSERT_EQ(mkfifo((folder / "fifo.ini").c_str(), 0600), 0);
    std::filesystem::create_symlink("fifo.ini", folder / "link-to-fifo.ini");
    std::filesystem::create_symlink("/dev/null", folder / "null.ini");
    for (const char* name : {"fifo.ini", "link-to-fifo.ini", "null.ini"}) {
        SCOPED_TRACE(name);
        ExpectUnableToWrite(folder / name);
    }
    EXPECT_TRUE(std::filesystem::is_fifo(folder / "fifo.ini"));
    EXPECT_EQ(NamesIn(folder.Path()), (std::set<std::string>{"fifo.ini", "link-to-fifo.ini", "null.ini"}));
}

TEST(ProfileWriter, ASettingsFileThatIsALinkStaysOne)
{
    // Dotfile managers keep settings files as links into a folder of their own.
    ScratchFolder folder;
    std::filesystem::create_directory(folder / "dotfiles");
    WriteBytes(folder / "dotfiles" / "hohmodar.ini", "; mine\r\n[--]\r\nanecs_show=2\r\n");
    std::filesystem::create_symlink("dotfiles/hohmodar.ini", folder / "prog.exe.ini");
    TIniFile(folder / "prog.exe.ini").WriteInteger("--", "anecs_show", 9);
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "prog.exe.ini"));
    EXPECT_EQ(ReadBytes(folder / "dotfiles" / "hohmodar.ini"), "; mine\r\n[--]\r\nanecs_show=9\r\n");
}
