// The anecdotes on a terminal, which the tests cannot hand a program on Windows.
#include <gtest/gtest.h>

namespace {

TEST(CliAnecdotes, OnATerminalTheLinesAreBoldInTheTerminalsOwnColour)
{
    GTEST_SKIP() << "POSIX by nature: the program's output on a pseudo-terminal";
}

TEST(CliAnecdotes, ControlCharactersOfTheDataNeverReachATerminal)
{
    GTEST_SKIP() << "POSIX by nature: the program's output on a pseudo-terminal, against a pipe";
}

} // namespace
