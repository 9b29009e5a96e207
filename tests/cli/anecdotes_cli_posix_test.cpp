// The anecdotes on a terminal: a pseudo-terminal is POSIX by nature.
#include <gtest/gtest.h>

#include <string>

#include "cli_runner.h"

namespace {

// The anecdote of one_anecdote/anecs.dat, whose two line marks make three lines.
const std::string kLine1 = "Приходит программист в булочную.";
const std::string kLine2 = "- Батон, пожалуйста.";
const std::string kLine3 = "- Вам какой версии?";

TEST(CliAnecdotes, OnATerminalTheLinesAreBoldInTheTerminalsOwnColour)
{
    const CliRun run = RunCliOnTerminal({"anecdotes", "--data", Fixture("one_anecdote").string()});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "\x1b[1m" + kLine1 + "\x1b[0m\n\x1b[1m" + kLine2 + "\x1b[0m\n\x1b[1m" + kLine3 + "\x1b[0m\n\n\n");
}

TEST(CliAnecdotes, ControlCharactersOfTheDataNeverReachATerminal)
{
    TempFolder data;
    WriteBytes(data / "anecs.dat", "[config]\r\ncount=1\r\n[data]\r\n0=clear\x1b[2Jscreen\x07\tend\r\n");
    const CliRun onTerminal = RunCliOnTerminal({"anecdotes", "--data", data.Path().string()});
    EXPECT_EQ(onTerminal.status, 0);
    EXPECT_EQ(onTerminal.out, "\x1b[1mclear?[2Jscreen?\tend\x1b[0m\n\n\n");
    const CliRun toPipe = RunCli({"anecdotes", "--data", data.Path().string()});
    EXPECT_EQ(toPipe.out, "clear\x1b[2Jscreen\x07\tend\n\n\n");
}

} // namespace
