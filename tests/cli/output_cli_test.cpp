/*
 * Checks option parsing: "--" ends the options, so a following name that starts with a dash is an
 * operand. An unexpected operand is echoed byte for byte in the usage error, with status 2.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli_runner.h"
#include "tests/support/pack_files.h"

namespace {

TEST(CliOutput, TwoDashesEndTheOptions)
{
    TempFolder folder;
    WriteBytes(folder / "-n", "Only one\n");
    const std::filesystem::path before = std::filesystem::current_path();
    // Runs in the temporary folder so the relative names "-n" and "out.dat" land there; the old
    // folder is restored before any expectation.
    std::filesystem::current_path(folder.Path());
    const CliRun run = RunCli({"import-fortunes", "-o", "out.dat", "--", "-n"});
    // day takes no operands, so "extra" after "--" is a usage error.
    const CliRun day = RunCli({"day", "--", "extra"});
    std::filesystem::current_path(before);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadBackAnecdotes(folder, ReadBytes(folder / "out.dat")), std::vector<std::string>{"Only one"});
    EXPECT_EQ(day.status, 2);
    EXPECT_EQ(day.err, "hohmodar-cli: unexpected argument \"extra\" (see hohmodar-cli --help)\n");
}

// The message shows an argument byte for byte, blanks, quotes and backslashes too; on Windows that is
// also the command line's quoting read back.
TEST(CliOutput, AnUnexpectedArgumentIsShownAsGiven)
{
    // Covers an empty argument, runs of blanks and a tab, quotes, trailing backslashes and
    // non-ASCII text.
    for (const std::string arg : {"", "two  words\tand a tab", "a \"b\" c\\", "tail\\\\", "\"", "\\\"",
                                  "C:\\Program Files\\", "Загрузки"}) {
        SCOPED_TRACE(arg);
        const CliRun run = RunCli({"day", "--", arg});
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, "hohmodar-cli: unexpected argument \"" + arg + "\" (see hohmodar-cli --help)\n");
    }
}

} // namespace
