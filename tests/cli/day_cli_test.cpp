/*
 * Tests the day command of the built program through RunCli, mostly against the day and month13
 * fixture folders. Each test checks the exit status, standard error and the output lines. JsonLine
 * and OnDay build the exact text of one JSON object as the report prints it. Day runs the command,
 * checks the status and standard error, and returns the output split into lines. The cases cover
 * the JSON, text and brief forms, the locale and separator options, several days, a missing data
 * folder, and the month-13 key that stops a report with status 1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "cli_runner.h"
#include "day_cli.h"

namespace {

// The text is inserted as given, so callers pass it already escaped, such as "\\r" between the
// lines of one entry. For example, JsonLine("", "#000000", false) gives {"text": "", "color":
// "#000000", "bold": false}.
std::string JsonLine(const std::string& text, const char* color, bool bold)
{
    return "{\"text\": \"" + text + "\", \"color\": \"" + color + "\", \"bold\": " + (bold ? "true" : "false") + "}";
}

// The object of an empty line, black and not bold, which the report writes for gaps and for
// headings with no entries.
const std::string kEmpty = JsonLine("", "#000000", false);

// The same object of a report among many days, which names its day first.
std::string OnDay(const char* day, const std::string& object)
{
    // substr(1) drops the object's opening brace, so that OnDay("2008-03-07", kEmpty) gives
    // {"day": "2008-03-07", "text": "", ...}.
    return "{\"day\": \"" + std::string(day) + "\", " + object.substr(1);
}

// Standard error is compared only when success is expected. With the default expectedErr, a
// successful run must write nothing there.
std::vector<std::string> Day(const std::string& folder, std::vector<std::string> more, int expectedStatus = 0,
                             const std::string& expectedErr = "")
{
    std::vector<std::string> args{"day", "--data", folder};
    args.insert(args.end(), more.begin(), more.end());
    const CliRun run = RunCli(args);
    EXPECT_EQ(run.status, expectedStatus) << run.err;
    if (expectedStatus == 0) {
        EXPECT_EQ(run.err, expectedErr);
    }
    return Lines(run.out);
}

TEST(CliDay, JsonReportsTodaysEntriesUnderTheirHeadings)
{
    const auto objects = Day(Fixture("day").string(), {"--at", "2008-03-08 21:07", "--locale", "ru_RU", "--json"});
    // For 2008-03-08 in the day fixture the JSON report has 12 objects. Only the first nine are
    // fixed in full below.
    ASSERT_EQ(objects.size(), 12u);
    const std::vector<std::string> expected{
        JsonLine("На часах суббота, 8 март 2008, 21:07.", "#008000", true),
        JsonLine("Праздники сегодняшнего дня:\\rМеждународный женский день", "#FF0000", true),
        kEmpty,
        kEmpty,
        kEmpty,
        JsonLine("Знаменитости:\\rВторая суббота марта\\rв две строки", "#800000", true),
        kEmpty,
        kEmpty,
        kEmpty,
    };
    EXPECT_EQ(std::vector<std::string>(objects.begin(), objects.begin() + 9), expected);
    // The closing texts' wording is the report's own; their colours are fixed.
    EXPECT_TRUE(objects[9].ends_with("\", \"color\": \"#FF0000\", \"bold\": true}")) << objects[9];
    EXPECT_EQ(objects[10], kEmpty);
    EXPECT_TRUE(objects[11].ends_with("\", \"color\": \"#008000\", \"bold\": true}")) << objects[11];
}

// A fixed DD.MM key falls only when the date separator is '.'. en_US with --date-separator "."
// gets the key, and ru_RU in MM.dd.yyyy order keeps it, while ru_RU with "-" loses it.
TEST(CliDay, TheLocaleOptionsShapeTheDateLineAndTheKeys)
{
    struct Case {
        std::vector<std::string> options;
        std::string dateLine;
        bool fixedKeyFalls;
        char separator;
    };
    const Case cases[] = {
        {{"--locale", "ru_RU"}, "На часах суббота, 8 март 2008, 00:05.", true, '.'},
        {{"--locale", "en_US"}, "На часах Saturday, 8 March 2008, 00:05.", false, '/'}, // "/" separates its dates
        {{"--locale", "en_GB", "--time-separator", "."}, "На часах Saturday, 8 March 2008, 00.05.", false, '/'},
        {{"--locale", "ru_RU", "--date-separator", "-"}, "На часах суббота, 8 март 2008, 00:05.", false, '-'},
        {{"--locale", "en_US", "--date-separator", "."}, "На часах Saturday, 8 March 2008, 00:05.", true, '.'},
        {{"--locale", "ru_RU", "--short-date-format", "MM.dd.yyyy"}, "На часах суббота, 8 март 2008, 00:05.", true, '.'},
    };
    for (const Case& c : cases) {
        // The trace names the locale and, for four-word option lists, the extra option and its
        // value, such as "en_GB --time-separator .".
        SCOPED_TRACE(c.options[1] + (c.options.size() > 2 ? " " + c.options[2] + " " + c.options[3] : ""));
        // The seconds in --at do not appear: the date lines below show only 00:05 or 00.05.
        std::vector<std::string> options{"--at", "2008-03-08 00:05:59", "--json"};
        options.insert(options.end(), c.options.begin(), c.options.end());
        // With any separator other than '.', the report must write exactly one note naming it, and
        // nothing else, to standard error.
        const auto objects = Day(Fixture("day").string(), options, 0, c.separator == '.' ? "" : SeparatorNote(c.separator));
        ASSERT_GE(objects.size(), 2u);
        EXPECT_EQ(objects[0], JsonLine(c.dateLine, "#008000", true));
        // objects[1] is the first heading after the date line, and it is non-empty exactly when a
        // fixed key fell.
        EXPECT_EQ(objects[1] != kEmpty, c.fixedKeyFalls) << objects[1];
    }
}

TEST(CliDay, AMissingDataFolderGivesTheBareReport)
{
    // The folder passed below lies inside a fresh temporary folder, so it does not exist.
    TempFolder data;
    const auto objects =
        Day((data / "no such folder").string(), {"--at", "2009-05-01 10:00", "--locale", "ru_RU", "--json"});
    // A missing folder is not an error: the run ends with status 0, no error text and 10 objects.
    // The checks skip objects 7 and 9.
    ASSERT_EQ(objects.size(), 10u);
    EXPECT_EQ(objects[0], JsonLine("На часах пятница, 1 май 2009, 10:00.", "#008000", true));
    for (std::size_t i = 1; i <= 6; ++i)
        EXPECT_EQ(objects[i], kEmpty) << i;
    EXPECT_EQ(objects[8], kEmpty);
}

// A rule key with month 13 in file 3 stops the report on any day, with the conversion error's text.
TEST(CliDay, TheMonth13KeyEndsWithStatusOneAndKeepsWhatCameBefore)
{
    // With ru_RU's separators ('.', ':', ',') the conversion error shows the invalid month 13
    // placed in the key's own year.
    const std::string expectedError = "''2008.13.1 0:0:0,0'' is not a valid date and time.\n";

    const CliRun json = RunCli({"day", "--data", Fixture("month13").string(), "--at", "2008-03-08 12:00", "--locale",
                                "ru_RU", "--json"});
    EXPECT_EQ(json.status, 1);
    EXPECT_EQ(json.err, expectedError);
    // The output stops after the six objects written before the failing key: no closing texts
    // follow.
    EXPECT_EQ(Lines(json.out), (std::vector<std::string>{
                                   JsonLine("На часах суббота, 8 март 2008, 12:00.", "#008000", true),
                                   JsonLine("Праздники сегодняшнего дня:\\rПраздник", "#FF0000", true),
                                   kEmpty,
                                   JsonLine("Международные дни:\\rМеждународный день", "#800080", true),
                                   kEmpty,
                                   JsonLine("Знаменательные даты:\\rДо ключа", "#000080", true),
                               }));

    // The placeholder takes the regional separators, and the day need not match any entry.
    const CliRun text = RunCli({"day", "--data", Fixture("month13").string(), "--at", "2009-07-01 12:00", "--locale",
                                "ru_RU", "--date-separator", "/", "--time-separator", "-", "--decimal-separator", "."});
    // The error text takes each given separator in turn: 2009/13/1 for the date, 0-0-0 for the
    // time and .0 for the fraction.
    EXPECT_EQ(text.status, 1);
    EXPECT_EQ(text.err, SeparatorNote('/') + "''2009/13/1 0-0-0.0'' is not a valid date and time.\n");
    // On 2009-07-01 the text report keeps only the date line, with the "-" time separator, and two
    // empty lines before the failure.
    EXPECT_EQ(Lines(text.out), (std::vector<std::string>{"На часах среда, 1 июль 2009, 12-00.", "", ""}));
}

// A day alone is that day at the current time of day: the report is the one of a moment on it.
TEST(CliDay, ADayAloneIsThatDayAtTheCurrentTimeOfDay)
{
    const auto day = Day(Fixture("day").string(), {"--at", "2008-03-08", "--locale", "ru_RU", "--json"});
    const auto moment = Day(Fixture("day").string(), {"--at", "2008-03-08 21:07", "--locale", "ru_RU", "--json"});
    ASSERT_EQ(day.size(), moment.size());
    ASSERT_FALSE(day.empty());
    // The time of day is whatever the clock shows, so only its form HH:MM is checked, with hours
    // 00 to 23.
    const std::regex dateLine(R"(\{"text": "На часах суббота, 8 март 2008, ([01][0-9]|2[0-3]):[0-5][0-9]\.", .*)");
    EXPECT_TRUE(std::regex_match(day[0], dateLine)) << day[0];
    // Everything after the date line must match the report of a fixed moment on the same day.
    EXPECT_TRUE(std::equal(day.begin() + 1, day.end(), moment.begin() + 1));
}

// Each day's report under its own first line, the rule keys in each day's own year.
TEST(CliDay, DaysGivesEachDaysReportUnderItsName)
{
    const auto objects =
        Day(Fixture("day").string(), {"--at", "2008-03-07 09:30", "--days", "3", "--locale", "ru_RU", "--json"});
    // Each day's report is its own length: 10 objects for the 7th, 12 for the 8th and 11 for the
    // 9th. The second day starts at index 10 and the third at index 22.
    ASSERT_EQ(objects.size(), 10u + 12u + 11u);
    EXPECT_EQ(objects[0], OnDay("2008-03-07", JsonLine("Пятница, 7 марта 2008 года", "#008000", true)));
    EXPECT_EQ(objects[1], OnDay("2008-03-07", kEmpty));
    // Only the first day is the clock's today.
    EXPECT_EQ(objects[10], OnDay("2008-03-08", JsonLine("Суббота, 8 марта 2008 года", "#008000", true)));
    EXPECT_EQ(objects[11], OnDay("2008-03-08", JsonLine("Праздники дня:\\rМеждународный женский день", "#FF0000", true)));
    EXPECT_EQ(objects[15], OnDay("2008-03-08", JsonLine("Знаменитости:\\rВторая суббота марта\\rв две строки", "#800000", true)));
    EXPECT_EQ(objects[22], OnDay("2008-03-09", JsonLine("Воскресенье, 9 марта 2008 года", "#008000", true)));
    EXPECT_EQ(objects[23], OnDay("2008-03-09", JsonLine("Праздники дня:\\rНе сегодня", "#FF0000", true)));
    // The last object is the third day's closing text, green and bold.
    EXPECT_TRUE(objects.back().ends_with("\", \"color\": \"#008000\", \"bold\": true}")) << objects.back();

    // The second Saturday of March is the 8th in 2008 and the 14th in 2009.
    const auto text = Day(Fixture("day").string(), {"--at", "2009-03-08", "--days", "1", "--locale", "ru_RU"});
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text[0], "Воскресенье, 8 марта 2009 года");
    // 2009-03-08 is a Sunday before the 14th, so the rule entry must be absent from that day's
    // text.
    EXPECT_EQ(std::count(text.begin(), text.end(), "Вторая суббота марта"), 0);
    const auto newYear = Day(Fixture("day").string(), {"--at", "2008-12-31", "--days", "2", "--locale", "ru_RU"});
    // Crossing into 2009, the second day's heading appears once.
    EXPECT_EQ(std::count(newYear.begin(), newYear.end(), "Четверг, 1 января 2009 года"), 1);
}

TEST(CliDay, BriefShowsOnlyTheEntries)
{
    const std::vector<std::string> eighth{"Праздники сегодняшнего дня:", "Международный женский день",
                                          "Знаменитости:", "Вторая суббота марта", "в две строки"};
    // Brief output has no date line, empty lines or closing texts: only headings and entries, one
    // line each.
    EXPECT_EQ(Day(Fixture("day").string(), {"--at", "2008-03-08 21:07", "--brief", "--locale", "ru_RU"}), eighth);

    // Many days' entries, each day's under its name; the days after the clock's are no longer today.
    std::vector<std::string> twoDays{"Суббота, 8 марта 2008 года"};
    twoDays.insert(twoDays.end(), eighth.begin(), eighth.end());
    twoDays.insert(twoDays.end(), {"Воскресенье, 9 марта 2008 года", "Праздники дня:", "Не сегодня"});
    EXPECT_EQ(Day(Fixture("day").string(), {"--at", "2008-03-08", "--days", "2", "--brief", "--locale", "ru_RU"}),
              twoDays);

    EXPECT_EQ(Day(Fixture("day").string(), {"--at", "2008-03-08", "--brief", "--json", "--locale", "ru_RU"}),
              (std::vector<std::string>{
                  JsonLine("Праздники сегодняшнего дня:\\rМеждународный женский день", "#FF0000", true),
                  JsonLine("Знаменитости:\\rВторая суббота марта\\rв две строки", "#800000", true)}));
    // The day fixture has no entries for 2008-03-07, so the brief output is empty.
    EXPECT_TRUE(Day(Fixture("day").string(), {"--at", "2008-03-07", "--brief", "--locale", "ru_RU"}).empty());
}

// A failing day ends the run: the days after it are not reported.
TEST(CliDay, DaysStopAtTheFirstDayThatFails)
{
    const CliRun run = RunCli({"day", "--data", Fixture("month13").string(), "--at", "2008-03-08", "--days", "3",
                               "--locale", "ru_RU", "--brief"});
    EXPECT_EQ(run.status, 1);
    // The note about the separator is absent because ru_RU separates dates with '.'.
    EXPECT_EQ(run.err, "''2008.13.1 0:0:0,0'' is not a valid date and time.\n");
    // The output is the first day's name and its entries before the failing key. The 9th and 10th
    // do not appear.
    EXPECT_EQ(Lines(run.out), (std::vector<std::string>{"Суббота, 8 марта 2008 года", "Праздники сегодняшнего дня:", "Праздник",
                                                        "Международные дни:", "Международный день",
                                                        "Знаменательные даты:", "До ключа"}));
}

} // namespace
