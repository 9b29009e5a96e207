// The day's text on a terminal, and the locale that LANG and LC_* name: POSIX by nature.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_runner.h"
#include "day_cli.h"

namespace {

TEST(CliDay, TextHasOneLineForEachViewLineWithColourOnATerminalOrWhenAsked)
{
    struct Case {
        bool terminal;
        const char* color; // nullptr: no --color
        bool colored;
    };
    const Case cases[] = {
        {false, nullptr, false}, {false, "auto", false}, {false, "never", false},
        {false, "always", true}, {true, nullptr, true},  {true, "never", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.terminal ? "terminal, " : "pipe, ") + (c.color ? c.color : "no --color"));
        std::vector<std::string> args{"day", "--data", Fixture("day").string(), "--at", "2008-03-08 21:07", "--locale",
                                      "ru_RU"};
        if (c.color)
            args.insert(args.end(), {"--color", c.color});
        const CliRun run = c.terminal ? RunCliOnTerminal(args) : RunCli(args);
        EXPECT_EQ(run.status, 0);
        const auto lines = Lines(run.out);
        ASSERT_GE(lines.size(), 4u);
        if (c.colored) {
            EXPECT_EQ(lines[0], "\x1b[1m\x1b[38;2;0;128;0mНа часах суббота, 8 март 2008, 21:07.\x1b[0m");
            EXPECT_EQ(lines[1], "\x1b[1m\x1b[38;2;255;0;0mПраздники сегодняшнего дня:\x1b[0m");
            EXPECT_EQ(lines[2], "\x1b[1m\x1b[38;2;255;0;0mМеждународный женский день\x1b[0m");
        } else {
            EXPECT_EQ(lines[0], "На часах суббота, 8 март 2008, 21:07.");
            EXPECT_EQ(lines[1], "Праздники сегодняшнего дня:");
            EXPECT_EQ(lines[2], "Международный женский день");
            EXPECT_EQ(run.out.find('\x1b'), std::string::npos);
        }
        EXPECT_EQ(lines[3], "");
    }
}

// A new user's machine names no locale for dates, or C: the report follows Russian settings, the
// language of the whole program. Another locale keeps its own, and says when its separator lets no
// fixed key fall.
TEST(CliDay, AMachineWithoutALocaleForDatesGetsTheRussianReport)
{
    const std::vector<std::string> args{"day", "--data", Fixture("day").string(), "--at", "2008-03-08 10:00"};
    std::vector<std::string> russianArgs = args;
    russianArgs.insert(russianArgs.end(), {"--locale", "ru_RU"});
    const CliRun russian = RunCli(russianArgs);
    for (const char* lang : {"LANG=C.UTF-8", "LANG=POSIX", "LANG=xx_YY"}) {
        SCOPED_TRACE(lang);
        const CliRun run = RunCli(args, {{lang}, {"LC_ALL", "LC_TIME"}});
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        const auto lines = Lines(run.out);
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines[0], "На часах суббота, 8 март 2008, 10:00."); // the month as ru_RU writes it
        EXPECT_EQ(lines[2], "Международный женский день");
        EXPECT_EQ(run.out, russian.out);
    }
    const CliRun english = RunCli(args, {{"LANG=C.UTF-8", "LC_TIME=en_US.UTF-8"}, {"LC_ALL"}});
    EXPECT_EQ(english.status, 0);
    EXPECT_TRUE(english.out.starts_with("На часах Saturday, 8 March 2008")) << english.out;
    EXPECT_EQ(english.err, SeparatorNote('/'));

    const CliRun unknown = RunCli({"day", "--locale", "xx_YY"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_EQ(unknown.err, "hohmodar-cli: --locale: no locale \"xx_YY\" is known (see hohmodar-cli --help)\n");
}

} // namespace
