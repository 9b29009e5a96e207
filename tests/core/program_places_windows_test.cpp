/*
 * Checks UserFoldersFrom, ProgramDataFiles and ProgramSettingsFile on Windows, with the
 * environment passed as a lookup over a map so the process's own variables play no part. Variables
 * that are set and absolute are taken as they stand. Otherwise the real known folders of the
 * account running the test are used, so those cases check properties of the result rather than
 * exact paths.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include <windows.h>

#include "core/file_lookup.h"
#include "core/program_places.h"
#include "core/user_folders.h"
#include "tests/support/temp_folder.h"

// The Windows counterpart of program_places_test.cpp: the known folders in place of the XDG rules and
// the password database, and read-only files in place of permission bits.
using namespace hohmodar;
namespace fs = std::filesystem;

namespace {

EnvironmentLookup Environment(const std::map<std::string, std::string>& variables)
{
    // Captured by value, so the returned lookup owns its strings; an absent name gives nullptr.
    return [variables](const char* name) -> const char* {
        const auto found = variables.find(name);
        return found == variables.end() ? nullptr : found->second.c_str();
    };
}

} // namespace

TEST(UserFolders, AreTheVariablesFoldersElseTheSystemsKnownFolders)
{
    const UserFolders set = UserFoldersFrom(
        Environment({{"USERPROFILE", "C:\\Users\\u"}, {"LOCALAPPDATA", "C:\\l"}, {"APPDATA", "D:\\\xD1\x80\\a"}}));
    EXPECT_EQ(set.home, fs::path(L"C:\\Users\\u"));
    EXPECT_EQ(set.dataHome, fs::path(L"C:\\l"));
    EXPECT_EQ(set.configHome, fs::path(L"D:\\\x0440\\a")) << "a name in UTF-8 reaches the system whole";
    EXPECT_TRUE(set.dataDirs.empty());

    // None of these values is an absolute path with a drive, so each falls back to the system's
    // folders. These must exist and be absolute, with local and roaming data kept apart.
    for (const char* value : {"", "relative\\folder", "\\no-drive"}) {
        SCOPED_TRACE(value);
        const UserFolders known =
            UserFoldersFrom(Environment({{"USERPROFILE", value}, {"LOCALAPPDATA", value}, {"APPDATA", value}}));
        for (const fs::path& folder : {known.home, known.dataHome, known.configHome}) {
            EXPECT_TRUE(folder.is_absolute()) << folder;
            EXPECT_TRUE(fs::is_directory(folder)) << folder;
        }
        EXPECT_NE(known.dataHome, known.configHome);
    }
    EXPECT_STREQ(ProgramFolderName(), "Hohmodar");
}

TEST(ProgramPlaces, DataPacksComeFromTheUsersFolderThenTheProgramsOwn)
{
    const fs::path bin = L"C:\\Programs\\\x0425\x043E\x0445\x043C\x043E\x0434\x0430\x0440";
    UserFolders user;
    user.dataHome = L"C:\\Users\\u\\AppData\\Local";
    // On Windows only the user's local data folder and the program's own folder are searched, in
    // that order; dataDirs adds nothing.
    EXPECT_EQ(ProgramDataFiles(bin, user).Folders(), (std::vector<fs::path>{user.dataHome / "Hohmodar", bin}));
    user.dataHome.clear();
    EXPECT_EQ(ProgramDataFiles(bin, user).Folders(), std::vector<fs::path>{bin});
    EXPECT_EQ(ProgramDataFiles(bin, user).PathOf("surely-missing.dat"), bin / "surely-missing.dat");
}

TEST(ProgramPlaces, TheSettingsFileStaysBesideTheProgramWhereItCanBeWritten)
{
    TempFolder root;
    UserFolders user;
    user.configHome = root / "roaming";
    fs::create_directory(root / "bin");
    const fs::path program = root / "bin" / "hohmodar.exe";
    // The settings name appends ".ini" to the full program name, extension included.
    const fs::path beside = root / "bin" / "hohmodar.exe.ini";
    const fs::path roaming = root / "roaming" / "Hohmodar" / "hohmodar.ini";

    EXPECT_EQ(ProgramSettingsFile(program, user), beside) << "missing, in a writable folder";
    WriteBytes(beside, "[--]\r\nanecs_show=2\r\n");
    EXPECT_EQ(ProgramSettingsFile(program, user), beside) << "present and writable";
    ASSERT_TRUE(SetFileAttributesW(beside.c_str(), FILE_ATTRIBUTE_READONLY));
    // A read-only file beside the program sends the settings to the roaming folder, the same as a
    // program folder that does not exist.
    EXPECT_EQ(ProgramSettingsFile(program, user), roaming) << "a read-only file";
    SetFileAttributesW(beside.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(ProgramSettingsFile(root / "gone" / "hohmodar.exe", user), roaming) << "a folder that does not exist";
    EXPECT_FALSE(fs::exists(root / "roaming")) << "the folder is made when the setting is saved";
    EXPECT_EQ(NamesIn(root / "bin"), (std::set<std::string>{"hohmodar.exe.ini"})) << "the probe leaves nothing";
}
