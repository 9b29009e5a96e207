// What the pack commands meet only on POSIX systems: links to folders, made by any user.
#include <gtest/gtest.h>

#include "cli_runner.h"
#include "tests/support/pack_files.h"

// calendar(1)'s includes through links: the same file by two links is one file.
TEST(ImportCalendarCommand, IncludesThroughLinksEnd)
{
    TempFolder folder;
    const std::filesystem::path loop = folder / "loop";
    std::filesystem::create_directories(loop);
    std::filesystem::create_directory_symlink(".", loop / "l1");
    std::filesystem::create_directory_symlink(".", loop / "l2");
    WriteBytes(loop / "x.cal", "01/09\tX\n#include \"l1/x.cal\"\n#include \"l2/x.cal\"\n");
    const CliRun looped = RunCli({"import-calendar", "--section", "Dates", "-o", (folder / "a.edt").string(),
                                  (loop / "x.cal").string()});
    EXPECT_EQ(looped.status, 0) << looped.err;
    EXPECT_NE(looped.out.find("1 keys in [Dates] from 1 entries of 1 file;"), std::string::npos) << looped.out;
}
