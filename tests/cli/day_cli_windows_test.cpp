// The day's text on a terminal, which the tests cannot hand a program on Windows, and the locale of
// the POSIX variables.
#include <gtest/gtest.h>

namespace {

TEST(CliDay, TextHasOneLineForEachViewLineWithColourOnATerminalOrWhenAsked)
{
    GTEST_SKIP() << "POSIX by nature: half its cases run the program on a pseudo-terminal";
}

TEST(CliDay, AMachineWithoutALocaleForDatesGetsTheRussianReport)
{
    GTEST_SKIP() << "POSIX by nature: the locale that LANG, LC_ALL and LC_TIME name, or C and POSIX";
}

} // namespace
