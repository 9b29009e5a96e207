// The export run as a user without a home: setpriv and the password database are POSIX by nature.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "cli_runner.h"

// A user whom neither HOME nor the password database gives a home has no place for the statement file:
// the export says so, and writes nothing where it was started.
TEST(CliExportSql, WithoutAHomeTheDefaultPlaceIsAnError)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to run as a user without a password entry";
    if (access("/usr/bin/setpriv", X_OK) != 0 && access("/bin/setpriv", X_OK) != 0)
        GTEST_SKIP() << "setpriv is missing";
    TempFolder folder;
    WriteBytes(folder / "anecs2.dat", "0=first\r\n");
    std::filesystem::permissions(folder.Path(), std::filesystem::perms::all);
    const std::string unknownUser = "54321";
    const CliStart start{{}, {"setpriv", "--reuid=" + unknownUser, "--regid=" + unknownUser, "--clear-groups",
                              "env", "-C", folder.Path().string()}};

    const CliRun run = RunCliAs(start, {"export-sql", "--data", folder.Path().string()}, {{}, {"HOME"}});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "Cannot create file \"$HOME/temp/sql/anec.sql\". Neither HOME nor the password database "
                       "names a home folder.\n");
    EXPECT_FALSE(std::filesystem::exists(folder / "temp"));
}
