/*
 * Lays out an installation under a temporary prefix by copying the built program and its locale
 * module. It then runs the program with HOME and the XDG variables pointed into that tree, so the
 * user's own folders play no part. The tests check that "where" reports the settings file and, for
 * each pack, the first place that holds it, that day and export-sql read the same places, and that
 * --data overrides them all. They also check that a user who cannot write the program's folder
 * gets settings under the configuration folder, and that control characters in a path cannot add
 * lines or fields to the report.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <unistd.h>

#include "build_settings.h"
#include "cli_runner.h"

namespace fs = std::filesystem;

namespace {

// Used as both the user and the group id when a root run is dropped to an unprivileged user.
constexpr uid_t kNobody = 65534;

// Builds a one-entry pack with CRLF line ends: EventFile("Extended", "X") gives
// "[Extended]\r\n08.03=X\r\n". The 08.03 key is the day the day runs below ask for.
std::string EventFile(const char* section, const char* entry)
{
    return std::string("[") + section + "]\r\n08.03=" + entry + "\r\n";
}

// The programs and packs as an installation lays them out under a prefix: the CLI in bin/, its locale
// module in the installed module folder, no module beside it.
struct InstalledTree {
    // The members are initialised in declaration order, so each path below is built from the one
    // declared before it.
    TempFolder root;
    fs::path prefix = root / "prefix";
    fs::path bin = prefix / "bin";
    // Normalised lexically so that its text equals the paths the program prints, which the tests
    // compare as strings.
    fs::path data = (bin / hohmodar::build::kBinToData).lexically_normal();
    fs::path program = bin / "hohmodar-cli";

    InstalledTree()
    {
        // The locale module goes only here, so a day run that finds its locale proves the
        // installed module folder is searched.
        const fs::path modules = (bin / hohmodar::build::kBinToModules).lexically_normal();
        for (const fs::path& folder : {bin, data, modules})
            fs::create_directories(folder);
        // HOHMODAR_CLI and HOHMODAR_CLI_LOCALE come from the build as the paths of the built
        // program and module.
        fs::copy_file(HOHMODAR_CLI, program);
        fs::copy_file(HOHMODAR_CLI_LOCALE, modules / fs::path(HOHMODAR_CLI_LOCALE).filename());
    }

    // The folders as another user needs them: every one on the way readable, none of them writable.
    void OpenToOthers() const
    {
        // The recursive iterator never visits the root itself, so the loop gives every folder
        // below it mode 0755. The root gets 0705 separately afterwards. Files keep their own bits.
        for (const auto& entry : fs::recursive_directory_iterator(root.Path()))
            if (entry.is_directory())
                fs::permissions(entry.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                                  fs::perms::others_read | fs::perms::others_exec);
        fs::permissions(root.Path(), fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    }
};

// This user's own folders stay out of the runs.
CliEnvironment Environment(const fs::path& home, const std::string& dataDirs, std::vector<std::string> more = {})
{
    // The first list is set for the run. The second names XDG_DATA_HOME and XDG_CONFIG_HOME so
    // that they do not pass through, which leaves the defaults under the given home.
    CliEnvironment environment{{"HOME=" + home.string(), "XDG_DATA_DIRS=" + dataDirs},
                               {"XDG_DATA_HOME", "XDG_CONFIG_HOME"}};
    // Extra settings are appended after the base ones, as the XDG_CONFIG_HOME override in the
    // second test is.
    environment.set.insert(environment.set.end(), more.begin(), more.end());
    return environment;
}

// Builds the expected report, a settings line and then one name, tab, path line per pack, with "-"
// where nothing was found. For example, WhereLines("/p/hohmodar.ini", {{"anecs.dat", "-"}}) gives
// "settings\t/p/hohmodar.ini\nanecs.dat\t-\n".
std::string WhereLines(const std::string& settings, const std::vector<std::pair<const char*, std::string>>& packs)
{
    std::string text = "settings\t" + settings + "\n";
    for (const auto& [name, path] : packs)
        text += std::string(name) + "\t" + path + "\n";
    return text;
}

} // namespace

TEST(CliWhere, EachPackComesFromTheFirstPlaceThatHoldsItAndTheInstalledTreeWorksFromAnyPrefix)
{
    InstalledTree tree;
    const fs::path home = tree.root / "home";
    const fs::path userData = home / ".local/share/hohmodar";
    const fs::path systemData = tree.root / "system/hohmodar";
    for (const fs::path& folder : {userData, systemData})
        fs::create_directories(folder);
    WriteBytes(userData / "russian.cdt", EventFile("MainDates", "Holiday of the user"));
    WriteBytes(tree.data / "russian.cdt", EventFile("MainDates", "Holiday of the installation"));
    WriteBytes(tree.bin / "rus_dates.edt", EventFile("Extended", "Date beside the program"));
    WriteBytes(tree.data / "rus_dates.edt", EventFile("Extended", "Date of the installation"));
    WriteBytes(tree.data / "rus_birthdays.edt", EventFile("Extended", "Birthday of the installation"));
    WriteBytes(systemData / "rus_saints.edt", EventFile("Extended", "Name-day of the system"));
    // A folder carrying a pack's name is passed over, so rus_Orthodox.edt reports "-".
    fs::create_directory(tree.data / "rus_Orthodox.edt"); // a folder is passed over
    const CliStart start{tree.program, {}};
    // The missing first entry of XDG_DATA_DIRS is passed over, and the pack is then found under
    // system/hohmodar.
    const CliEnvironment environment =
        Environment(home, (tree.root / "nowhere").string() + ":" + (tree.root / "system").string());

    const CliRun where = RunCliAs(start, {"where"}, environment);
    EXPECT_EQ(where.status, 0) << where.err;
    // The bin folder is writable here, so settings stay beside the program. The user's copy beats
    // the installed russian.cdt, and the copy beside the program beats the installed
    // rus_dates.edt. Packs found nowhere report "-".
    EXPECT_EQ(where.out, WhereLines((tree.bin / "hohmodar.ini").string(),
                                    {{"anecs.dat", "-"},
                                     {"russian.cdt", (userData / "russian.cdt").string()},
                                     {"rus_International.edt", "-"},
                                     {"rus_dates.edt", (tree.bin / "rus_dates.edt").string()},
                                     {"rus_birthdays.edt", (tree.data / "rus_birthdays.edt").string()},
                                     {"rus_Orthodox.edt", "-"},
                                     {"rus_saints.edt", (systemData / "rus_saints.edt").string()}}));

    // The day report reads what where shows, with the locale module from its installed place.
    const CliRun day =
        RunCliAs(start, {"day", "--at", "2026-03-08 10:00", "--locale", "ru_RU", "--color", "never"}, environment);
    EXPECT_EQ(day.status, 0) << day.err;
    for (const char* shown :
         {"Holiday of the user", "Date beside the program", "Birthday of the installation", "Name-day of the system"})
        EXPECT_NE(day.out.find(shown), std::string::npos) << shown << "\n" << day.out;
    // The losing copies are not read at all, so their entries never reach the report.
    for (const char* hidden : {"Holiday of the installation", "Date of the installation"})
        EXPECT_EQ(day.out.find(hidden), std::string::npos) << hidden;

    // --data DIR overrides every other place.
    const CliRun only = RunCliAs(
        start, {"day", "--at", "2026-03-08 10:00", "--locale", "ru_RU", "--data", systemData.string()}, environment);
    EXPECT_EQ(only.status, 0) << only.err;
    EXPECT_NE(only.out.find("Name-day of the system"), std::string::npos);
    EXPECT_EQ(only.out.find("Holiday of the user"), std::string::npos);

    // A file found nowhere is named by its place beside the program.
    const CliRun exported = RunCliAs(start, {"export-sql", "-o", (tree.root / "anec.sql").string()}, environment);
    // anecs2.dat exists nowhere, so the export fails with status 1 and names the path beside the
    // program.
    EXPECT_EQ(exported.status, 1);
    EXPECT_NE(exported.err.find("Cannot open file \"" + (tree.bin / "anecs2.dat").string() + "\""), std::string::npos)
        << exported.err;
}

TEST(CliWhere, AUserWhoCannotWriteTheInstalledTreeKeepsTheSettingsInTheConfigurationFolder)
{
    InstalledTree tree;
    WriteBytes(tree.data / "anecs.dat", "[config]\r\ncount=1\r\n[data]\r\n0=The one anecdote\r\n");
    const fs::path home = tree.root / "home";
    fs::create_directory(home);
    std::vector<std::string> launcher;
    // Permission bits do not stop root, so the run is dropped to nobody through setpriv. The tree
    // is opened for reading and the home is given to nobody so that the home is its only writable
    // place.
    if (geteuid() == 0) {
        // Root writes anywhere: the run goes to nobody, whose home is the only place it may write.
        if (access("/usr/bin/setpriv", X_OK) != 0 && access("/bin/setpriv", X_OK) != 0)
            GTEST_SKIP() << "setpriv is missing";
        launcher = {"setpriv", "--reuid=" + std::to_string(kNobody), "--regid=" + std::to_string(kNobody),
                    "--clear-groups"};
        tree.OpenToOthers();
        ASSERT_EQ(chown(home.c_str(), kNobody, kNobody), 0);
    } else {
        // An ordinary user loses write access to bin, which is where the settings would otherwise
        // go.
        fs::permissions(tree.bin, fs::perms::owner_write, fs::perm_options::remove);
    }
    const CliStart start{tree.program, launcher};
    const std::string dataDirs = (tree.root / "nowhere").string();

    const CliRun where = RunCliAs(start, {"where"}, Environment(home, dataDirs));
    EXPECT_EQ(where.status, 0) << where.err;
    // With bin unwritable and XDG_CONFIG_HOME unset, the settings path falls back to .config under
    // the home. The anecdotes pack is found in the installed data folder.
    EXPECT_EQ(where.out, WhereLines((home / ".config/hohmodar/hohmodar.ini").string(),
                                    {{"anecs.dat", (tree.data / "anecs.dat").string()},
                                     {"russian.cdt", "-"},
                                     {"rus_International.edt", "-"},
                                     {"rus_dates.edt", "-"},
                                     {"rus_birthdays.edt", "-"},
                                     {"rus_Orthodox.edt", "-"},
                                     {"rus_saints.edt", "-"}}));
    // Reporting the settings path must not create the folder that would hold it.
    EXPECT_FALSE(fs::exists(home / ".config")) << "only the save makes the folder";

    const CliRun elsewhere =
        RunCliAs(start, {"where"}, Environment(home, dataDirs, {"XDG_CONFIG_HOME=" + (home / "cfg").string()}));
    // Only the first line, the settings line, is compared.
    EXPECT_EQ(elsewhere.out.substr(0, elsewhere.out.find('\n')),
              "settings\t" + (home / "cfg/hohmodar/hohmodar.ini").string());

    // The only anecdote in the pack is shown, which proves the dropped user can read the installed
    // data.
    const CliRun anecdotes = RunCliAs(start, {"anecdotes", "--seed", "1"}, Environment(home, dataDirs));
    EXPECT_EQ(anecdotes.status, 0) << anecdotes.err;
    EXPECT_NE(anecdotes.out.find("The one anecdote"), std::string::npos) << anecdotes.out;
}

// A folder's name may hold a line break or a tab; where's lines stay one line and two fields each.
TEST(CliWhere, ControlCharactersInPathsCannotForgeLines)
{
    TempFolder root;
    // The name holds a newline, a tab and an escape byte.
    const fs::path dataHome = root / "forged\nsettings\t/tmp/x\x1b[2J";
    fs::create_directories(dataHome / "hohmodar");
    WriteBytes(dataHome / "hohmodar" / "anecs.dat", "[config]\r\ncount=0\r\n");

    const CliRun run = RunCli({"where"}, {{"XDG_DATA_HOME=" + dataHome.string(), "XDG_DATA_DIRS=" + (root / "none").string()}, {}});
    EXPECT_EQ(run.status, 0) << run.err;
    // One settings line plus seven pack lines makes eight lines, with exactly one tab each, so the
    // path added none. The expected line shows each control byte replaced by '?'.
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 8) << run.out;
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\t'), 8) << run.out;
    EXPECT_NE(run.out.find("anecs.dat\t" + (root / "forged?settings?/tmp/x?[2J/hohmodar/anecs.dat").string() + "\n"),
              std::string::npos)
        << run.out;
}
