/*
 * Runs the command-line program through RunCli with argument lists it must refuse, and checks that
 * each run ends with status 2, prints nothing to standard output, and writes exactly one error
 * line that starts with the program's name. It then checks that --version prints the build's
 * version and that --help lists every command's usage line. It also checks that --help given after
 * a command shows only that command's usage. Each refused case carries a reason, which both the
 * trace and the printed parameter show.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "build_settings.h"
#include "cli_runner.h"

namespace {

// why is a reason that is shown only on failure. args holds what the program gets after its own
// name, so an empty list is a run with no command at all.
struct UsageCase {
    const char* why;
    std::vector<std::string> args;
};

// Found by googletest through argument-dependent lookup, so a failing case is printed as its
// reason instead of as raw bytes.
void PrintTo(const UsageCase& c, std::ostream* os)
{
    *os << c.why;
}

class BadArguments : public ::testing::TestWithParam<UsageCase> {};

TEST_P(BadArguments, EndWithStatusTwoAndOneLine)
{
    SCOPED_TRACE(GetParam().why);
    // Every check below reads the same run, so a failure in one still reports the others.
    const CliRun run = RunCli(GetParam().args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    ASSERT_FALSE(run.err.empty());
    // A newline count of exactly one, together with the last character being that newline, means
    // the error is one whole line with nothing after it.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_EQ(run.err.back(), '\n');
    EXPECT_TRUE(run.err.starts_with("hohmodar-cli: ")) << run.err;
}

// The cases sit just past each limit: 2147483648 is one past the largest signed 32-bit number,
// 4294967296 is one past the largest unsigned one, 2009 is not a leap year, 367 is one more than a
// leap year's days, and two days from 9999-12-31 runs past year 9999. Cases are named case0, case1
// and so on by index, because the reasons hold spaces that test names cannot.
INSTANTIATE_TEST_SUITE_P(
    Cli, BadArguments,
    ::testing::Values(UsageCase{"no command", {}}, UsageCase{"unknown command", {"jokes"}},
                      UsageCase{"unknown option before the command", {"--verbose"}},
                      UsageCase{"unknown option", {"anecdotes", "--bogus"}},
                      UsageCase{"an option of another command", {"anecdotes", "--at", "2008-03-08 12:00"}},
                      UsageCase{"a stray argument", {"anecdotes", "5"}},
                      UsageCase{"a missing value", {"anecdotes", "-n"}},
                      UsageCase{"a value for a switch", {"anecdotes", "--json=yes"}},
                      UsageCase{"not a number", {"anecdotes", "-n", "five"}},
                      UsageCase{"a number with a tail", {"anecdotes", "-n", "5x"}},
                      UsageCase{"past 32 bits", {"anecdotes", "-n", "2147483648"}},
                      UsageCase{"a negative seed", {"anecdotes", "--seed", "-1"}},
                      UsageCase{"a seed past 32 bits", {"anecdotes", "--seed", "4294967296"}},
                      UsageCase{"month 13", {"day", "--at", "2008-13-01 10:00"}},
                      UsageCase{"a day that does not exist", {"day", "--at", "2009-02-29 10:00"}},
                      UsageCase{"hour 24", {"day", "--at", "2008-03-08 24:00"}},
                      UsageCase{"year 0", {"day", "--at", "0000-03-08"}},
                      UsageCase{"year 0 with a time", {"day", "--at", "0000-03-08 10:00"}},
                      UsageCase{"a blank after the day", {"day", "--at", "2008-03-08 "}},
                      UsageCase{"no days", {"day", "--days", "0"}},
                      UsageCase{"more days than a leap year has", {"day", "--days", "367"}},
                      UsageCase{"days not a number", {"day", "--days", "a week"}},
                      UsageCase{"days past the year 9999", {"day", "--at", "9999-12-31", "--days", "2"}},
                      UsageCase{"a value for brief", {"day", "--brief=yes"}},
                      UsageCase{"a short year", {"day", "--at", "08-03-08 10:00"}},
                      UsageCase{"two characters", {"day", "--date-separator", "ab"}},
                      UsageCase{"no character", {"day", "--time-separator", ""}},
                      UsageCase{"two characters of the code page", {"day", "--decimal-separator", "\xE2\x82\xAC\xE2\x82\xAC"}},
                      UsageCase{"a character outside the code page", {"day", "--date-separator", "\xE6\xBC\xA2"}},
                      UsageCase{"a colour mode", {"day", "--color", "sometimes"}},
                      UsageCase{"a missing file name", {"export-sql", "-o"}}),
    [](const ::testing::TestParamInfo<UsageCase>& info) { return "case" + std::to_string(info.index); });

TEST(Cli, VersionIsTheBuildVersion)
{
    const CliRun run = RunCli({"--version"});
    EXPECT_EQ(run.status, 0);
    // The whole output is compared, so the version line must be exactly the name, one space, the
    // version and a newline.
    EXPECT_EQ(run.out, std::string("hohmodar-cli ") + hohmodar::build::kVersion + "\n");
    EXPECT_EQ(run.err, "");
}

TEST(Cli, HelpNamesEveryCommandAndItsOptions)
{
    const CliRun run = RunCli({"--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    for (const char* text :
         {"hohmodar-cli day [--at \"YYYY-MM-DD[ HH:MM[:SS]]\"] [--days N] [--brief] [--data DIR] [--locale NAME]",
          "[--color auto|always|never]",
          "hohmodar-cli anecdotes [-n COUNT] [--seed N] [--data DIR] [--json]",
          "hohmodar-cli export-sql [--data DIR] [-o FILE]", "--help | --version"})
        EXPECT_NE(run.out.find(text), std::string::npos) << text;

    // Help still wins when it comes after a command and its valid options, and the status stays 0.
    const CliRun one = RunCli({"anecdotes", "-n", "3", "--help"});
    EXPECT_EQ(one.status, 0);
    EXPECT_TRUE(one.out.starts_with("Usage: hohmodar-cli anecdotes ")) << one.out;
    // The absence of export-sql shows that this help is limited to the anecdotes command.
    EXPECT_EQ(one.out.find("export-sql"), std::string::npos);
}

} // namespace
