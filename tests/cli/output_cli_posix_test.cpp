// Output to a full device, a closed pipe and a terminal: /dev/full, SIGPIPE and pseudo-terminals are
// POSIX by nature.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_runner.h"

namespace {

// A command's output that cannot be written is lost, which must show as a failure.
TEST(CliOutput, AnOutputThatCannotBeWrittenIsAFailure)
{
    // Covers the reports, both help forms, the version and check, so each way of printing meets
    // both kinds of failing output.
    const std::vector<std::vector<std::string>> commands = {
        {"day", "--data", Fixture("day").string(), "--at", "2008-03-08 10:00"},
        {"anecdotes", "--data", Fixture("one_anecdote").string()},
        {"--help"},
        {"day", "--help"},
        {"--version"},
        {"check", "--data", Fixture("day").string()},
    };
    for (const auto& args : commands) {
        SCOPED_TRACE(args.front() + (args.size() > 1 ? " " + args[1] : ""));
        const CliRun full = RunCliWithOutputTo(args, "/dev/full");
        EXPECT_EQ(full.status, 1);
        // /dev/full takes no bytes, so each write fails with ENOSPC and the run ends with status 1
        // and this one line.
        EXPECT_EQ(full.err, "hohmodar-cli: cannot write the output: No space left on device\n");
        const CliRun closed = RunCliIntoClosedPipe(args);
        // Status 1 with its own message shows that the run reports the broken pipe instead of
        // being ended by SIGPIPE.
        EXPECT_EQ(closed.status, 1);
        EXPECT_EQ(closed.err, "hohmodar-cli: cannot write the output: Broken pipe\n");
    }
}

TEST(CliOutput, TheCommandsOwnFailureStaysTheLastLine)
{
    const CliRun run = RunCliWithOutputTo({"day", "--data", Fixture("month13").string(), "--at", "2008-03-08 10:00",
                                           "--locale", "ru_RU"},
                                          "/dev/full");
    EXPECT_EQ(run.status, 1);
    // The month-13 fixture makes the day report fail on its date. That failure still comes after
    // the write error on the error stream.
    EXPECT_EQ(run.err, "hohmodar-cli: cannot write the output: No space left on device\n"
                       "''2008.13.1 0:0:0,0'' is not a valid date and time.\n");
}

TEST(CliOutput, ColourFollowsTheColorOptionNoColorAndADumbTerminal)
{
    struct Case {
        const char* name;
        std::vector<std::string> extra;
        CliEnvironment environment;
        bool colored;
    };
    // TERM is set to xterm and NO_COLOR is taken out of the environment, so the terminal alone
    // decides.
    const CliEnvironment plain{{"TERM=xterm"}, {"NO_COLOR"}};
    // An empty NO_COLOR counts as unset, --color=always wins over NO_COLOR, and --color never wins
    // over a terminal that would allow colour.
    const Case cases[] = {
        {"a terminal", {}, plain, true},
        {"NO_COLOR", {}, {{"TERM=xterm", "NO_COLOR=1"}, {}}, false},
        {"an empty NO_COLOR", {}, {{"TERM=xterm", "NO_COLOR="}, {}}, true},
        {"TERM=dumb", {}, {{"TERM=dumb"}, {"NO_COLOR"}}, false},
        {"--color=always over NO_COLOR", {"--color=always"}, {{"NO_COLOR=1"}, {}}, true},
        {"--color never", {"--color", "never"}, plain, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* command : {"day", "anecdotes"}) {
            SCOPED_TRACE(command);
            // The day report reads the day fixture, and the anecdote list reads the one_anecdote
            // fixture.
            std::vector<std::string> args{command, "--data", Fixture(command == std::string("day") ? "day" : "one_anecdote").string()};
            args.insert(args.end(), c.extra.begin(), c.extra.end());
            const CliRun run = RunCliOnTerminal(args, c.environment);
            EXPECT_EQ(run.status, 0) << run.err;
            // Any ESC byte in the output counts as colour.
            EXPECT_EQ(run.out.find('\x1b') != std::string::npos, c.colored) << run.out;
        }
    }
}

// What the pack tools print from a data file passes the same filter as the reports' text.
TEST(CliOutput, NoDataReachesATerminalRaw)
{
    TempFolder data;
    // The key holds ESC and BEL bytes, which a terminal would act on if printed raw.
    WriteBytes(data / "rus_dates.edt", "[Extended]\r\n\033]0;owned\007\033[2J=x\r\n");
    const CliRun check = RunCliOnTerminal({"check", "--data", data.Path().string()});
    EXPECT_EQ(check.out.find('\x1b'), std::string::npos) << check.out;
    EXPECT_EQ(check.out.find('\x07'), std::string::npos);
    // Each ESC and BEL from the key prints as "?", so the three control bytes become three
    // question marks around the readable rest.
    EXPECT_NE(check.out.find("[Extended] ?]0;owned??[2J: neither"), std::string::npos) << check.out;
    // Through a pipe the bytes stay as they are.
    EXPECT_NE(RunCli({"check", "--data", data.Path().string()}).out.find("\033[2J"), std::string::npos);

    // A calendar line of control bytes with no tab, which the importer fails on and lists.
    WriteBytes(data / "calendar.evil", "\033[2J\033]0;owned\007 no tab\n");
    const CliRun import = RunCliWithBothOnTerminal(
        {"import-calendar", (data / "calendar.evil").string(), "-o", (data / "out.edt").string(), "--section", "Dates"});
    EXPECT_EQ(import.status, 1);
    EXPECT_EQ(import.out.find('\x1b'), std::string::npos) << import.out;
    // The listed line has its ESC and BEL bytes replaced the same way, even though the import
    // itself fails.
    EXPECT_NE(import.out.find("?[2J?]0;owned? no tab"), std::string::npos) << import.out;
}

} // namespace
