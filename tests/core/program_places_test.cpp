/*
 * Checks how the program finds its folders on POSIX systems. UserFoldersFrom builds the user
 * folders from an environment given as a lookup function, FileLookup picks a file from an ordered
 * list of folders, and ProgramDataFiles, ProgramModules and ProgramSettingsFile combine the two
 * with the program's own folder. The process's own environment plays no part: Environment wraps a
 * map, so each case sets exactly the variables it names. Real files are made in a TempFolder only
 * where the lookup touches the file system.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include <pwd.h>
#include <unistd.h>

#include "build_settings.h"
#include "core/file_lookup.h"
#include "core/program_places.h"
#include "core/user_folders.h"
#include "tests/support/temp_folder.h"

using namespace hohmodar;
namespace fs = std::filesystem;

namespace {

EnvironmentLookup Environment(const std::map<std::string, std::string>& variables)
{
    // The map is captured by value so the lookup stays valid after the caller's map is gone; an
    // absent name gives nullptr, the way getenv reports an unset variable.
    return [variables](const char* name) -> const char* {
        const auto found = variables.find(name);
        return found == variables.end() ? nullptr : found->second.c_str();
    };
}

} // namespace

TEST(UserFolders, FollowTheBaseDirectoryRules)
{
    struct Case {
        const char* what;
        std::map<std::string, std::string> environment;
        fs::path dataHome;
        fs::path configHome;
        std::vector<fs::path> dataDirs;
    };
    // The defaults keep their trailing slashes, as does a given entry such as "/y/", so the
    // expected lists compare paths exactly as written.
    const std::vector<fs::path> kDefaultDirs{"/usr/local/share/", "/usr/share/"};
    // Empty or relative values count as unset. XDG_DATA_DIRS is split at colons and only absolute
    // entries are kept, so "x::/y:z" leaves just "/y"; a list with nothing left falls back to the
    // defaults.
    const Case cases[] = {
        {"only HOME", {{"HOME", "/home/u"}}, "/home/u/.local/share", "/home/u/.config", kDefaultDirs},
        {"all set",
         {{"HOME", "/home/u"}, {"XDG_DATA_HOME", "/d"}, {"XDG_CONFIG_HOME", "/c"}, {"XDG_DATA_DIRS", "/x:/y/"}},
         "/d",
         "/c",
         {"/x", "/y/"}},
        {"empty values count as unset",
         {{"HOME", "/home/u"}, {"XDG_DATA_HOME", ""}, {"XDG_CONFIG_HOME", ""}, {"XDG_DATA_DIRS", ""}},
         "/home/u/.local/share",
         "/home/u/.config",
         kDefaultDirs},
        {"relative values are ignored",
         {{"HOME", "/home/u"}, {"XDG_DATA_HOME", "d"}, {"XDG_CONFIG_HOME", "./c"}, {"XDG_DATA_DIRS", "x::/y:z"}},
         "/home/u/.local/share",
         "/home/u/.config",
         {"/y"}},
        {"no usable entry in XDG_DATA_DIRS",
         {{"HOME", "/home/u"}, {"XDG_DATA_DIRS", "a:b"}},
         "/home/u/.local/share",
         "/home/u/.config",
         kDefaultDirs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const UserFolders folders = UserFoldersFrom(Environment(c.environment));
        EXPECT_EQ(folders.dataHome, c.dataHome);
        EXPECT_EQ(folders.configHome, c.configHome);
        EXPECT_EQ(folders.dataDirs, c.dataDirs);
    }
}

TEST(UserFolders, WithoutHomeTheHomeComesFromThePasswordDatabase)
{
    // The expected home is taken from the current user's password entry, so the test holds for
    // whichever account runs it.
    const passwd* entry = getpwuid(getuid());
    ASSERT_NE(entry, nullptr);
    const fs::path home = entry->pw_dir;
    // Unset, empty and relative HOME are all passed over in favour of the password database.
    for (const char* value : {static_cast<const char*>(nullptr), "", "relative/home"}) {
        SCOPED_TRACE(value ? value : "unset");
        std::map<std::string, std::string> variables;
        if (value != nullptr)
            variables["HOME"] = value;
        const UserFolders folders = UserFoldersFrom(Environment(variables));
        EXPECT_EQ(folders.dataHome, home / ".local/share");
        EXPECT_EQ(folders.configHome, home / ".config");
    }
}

TEST(FileLookup, EachFileComesFromTheFirstFolderThatHoldsItAsARegularFile)
{
    TempFolder root;
    for (const char* folder : {"first", "second", "third"})
        fs::create_directory(root / folder);
    WriteBytes(root / "second" / "a.dat", "2a");
    WriteBytes(root / "third" / "a.dat", "3a");
    WriteBytes(root / "third" / "b.dat", "3b");
    fs::create_directory(root / "first" / "b.dat"); // a folder is no data pack
    fs::create_symlink(root / "nowhere", root / "second" / "b.dat"); // nor is a link that leads nowhere
    fs::create_symlink(root / "third" / "b.dat", root / "first" / "c.dat"); // a link to a file is that file
    const FileLookup lookup({root / "first", root / "second", root / "third"}, root / "fallback");

    // "a.dat" is absent from "first" and found in "second"; "b.dat" skips a folder and a dangling
    // link to reach "third"; "c.dat" is found through its link, and the path given is the link's,
    // not its target's.
    EXPECT_EQ(lookup.Find("a.dat"), root / "second" / "a.dat");
    EXPECT_EQ(lookup.Find("b.dat"), root / "third" / "b.dat");
    EXPECT_EQ(lookup.Find("c.dat"), root / "first" / "c.dat");
    EXPECT_EQ(lookup.Find("d.dat"), std::nullopt);
    EXPECT_EQ(lookup.PathOf("a.dat"), root / "second" / "a.dat");
    // PathOf gives the found path, or the name under the fallback folder when no folder holds it.
    EXPECT_EQ(lookup.PathOf("d.dat"), root / "fallback" / "d.dat");

    const FileLookup one(root / "third");
    EXPECT_EQ(one.Find("a.dat"), root / "third" / "a.dat");
    // With a single folder, that folder is also the fallback, so a name it lacks still maps into
    // it.
    EXPECT_EQ(one.PathOf("c.dat"), root / "third" / "c.dat");
}

TEST(ProgramPlaces, DataPacksAreLookedUpFromTheUserToTheSystem)
{
    const fs::path bin = "/opt/h/bin";
    UserFolders user;
    user.dataHome = "/home/u/.local/share";
    user.dataDirs = {"/usr/local/share/", "/opt/h/share", "/usr/share/"};
    // Each data-dir entry has "hohmodar" added to it; the assertion pins the installed folder's
    // last name so that the entry "/opt/h/share" can match it and be dropped as a repeat.
    const fs::path installed = (bin / build::kBinToData).lexically_normal();
    ASSERT_EQ(installed.filename(), "hohmodar");

    // The installed folder stands once, in its own place, though XDG_DATA_DIRS names it too.
    EXPECT_EQ(ProgramDataFiles(bin, user).Folders(),
              (std::vector<fs::path>{"/home/u/.local/share/hohmodar", bin, installed, "/usr/local/share/hohmodar",
                                     "/usr/share/hohmodar"}));
    user.dataHome.clear();
    EXPECT_EQ(ProgramDataFiles(bin, user).Folders().front(), bin) << "without a home, no user folder";
    // A name found nowhere maps into bin, so data files fall back to the program's own folder.
    EXPECT_EQ(ProgramDataFiles(bin, user).PathOf("surely-missing.dat"), bin / "surely-missing.dat");

    // Modules are looked up in bin and then in the build's modules folder, with no user or system
    // folders.
    EXPECT_EQ(ProgramModules(bin).Folders(),
              (std::vector<fs::path>{bin, (bin / build::kBinToModules).lexically_normal()}));
}

// A list the length of a generated $XDG_DATA_DIRS, every folder named twice: each stands once, in the
// place of its first naming, and the lookup costs its length, not its square (which took seconds).
TEST(ProgramPlaces, ALongDataDirsListStandsOnceEachInOrder)
{
    const fs::path bin = "/opt/h/bin";
    UserFolders user;
    constexpr int kFolders = 60000;
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < kFolders; ++i)
            user.dataDirs.push_back("/d/" + std::to_string(i) + (round == 0 ? "" : "/"));
    // The second round repeats each folder with a trailing slash, which must count as the same
    // folder. With no dataHome, bin and the installed folder take places 0 and 1, so the data dirs
    // start at index 2.
    const FileLookup lookup = ProgramDataFiles(bin, user);
    const std::vector<fs::path>& folders = lookup.Folders();
    ASSERT_EQ(folders.size(), std::size_t{2 + kFolders});
    EXPECT_EQ(folders[2], "/d/0/hohmodar");
    EXPECT_EQ(folders.back(), "/d/" + std::to_string(kFolders - 1) + "/hohmodar");
}

TEST(ProgramPlaces, TheSettingsFileStaysBesideTheProgramWhereItCanBeWritten)
{
    TempFolder root;
    UserFolders user;
    user.configHome = root / "config";
    fs::create_directory(root / "bin");
    const fs::path program = root / "bin" / "hohmodar";

    // The settings file is named after the program with ".ini" added.
    EXPECT_EQ(ProgramSettingsFile(program, user), root / "bin" / "hohmodar.ini") << "missing, in a writable folder";
    WriteBytes(root / "bin" / "hohmodar.ini", "[--]\r\nanecs_show=2\r\n");
    EXPECT_EQ(ProgramSettingsFile(program, user), root / "bin" / "hohmodar.ini") << "present and writable";
    EXPECT_EQ(ProgramSettingsFile(root / "gone" / "hohmodar", user), root / "config" / "hohmodar" / "hohmodar.ini")
        << "a folder that does not exist cannot take the file";
    EXPECT_FALSE(fs::exists(root / "config")) << "the folder is made when the setting is saved";
    // Where permissions bind (not for root), an unwritable folder is tested end to end as another user.
}
