// Output to a full device, a closed pipe and a terminal, which the tests have not on Windows; the null
// device they have.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_runner.h"

namespace {

TEST(CliOutput, AnOutputThatCannotBeWrittenIsAFailure)
{
    GTEST_SKIP() << "POSIX by nature: /dev/full and a closed pipe with SIGPIPE ignored";
}

TEST(CliOutput, TheCommandsOwnFailureStaysTheLastLine)
{
    GTEST_SKIP() << "POSIX by nature: an output that fails needs /dev/full";
}

TEST(CliOutput, ColourFollowsTheColorOptionNoColorAndADumbTerminal)
{
    GTEST_SKIP() << "POSIX by nature: the program's output on a pseudo-terminal";
}

TEST(CliOutput, NoDataReachesATerminalRaw)
{
    GTEST_SKIP() << "POSIX by nature: the program's output on a pseudo-terminal";
}

// The null device takes everything: an output thrown away is no failure.
TEST(CliOutput, AnOutputToTheNullDeviceIsASuccess)
{
    for (const std::vector<std::string>& args : {std::vector<std::string>{"day", "--data", Fixture("day").string(),
                                                                          "--at", "2008-03-08 10:00", "--locale", "ru_RU"},
                                                 std::vector<std::string>{"--help"}}) {
        SCOPED_TRACE(args.front());
        const CliRun run = RunCliWithOutputTo(args, "NUL");
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
    }
}

} // namespace
