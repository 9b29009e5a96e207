#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/clock.h"
#include "core/exceptions.h"
#include "core/regional_settings.h"
#include "events/event_keys.h"
#include "events/key_parser.h"
#include "tests/support/platform.h"

using namespace hohmodar;

namespace {

LocalDateTime At(int year, int month, int day)
{
    return {{year, month, day}, 12, 0, 0, 0};
}

std::string DayMonth(const Date& date)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02d.%02d", date.day, date.month);
    return text;
}

RegionalSettings Settings(char dateSeparator, const char* shortDateFormat)
{
    RegionalSettings settings = RussianRegionalSettings();
    settings.dateSeparator = dateSeparator;
    settings.shortDateFormat = shortDateFormat;
    return settings;
}

} // namespace

// The rows, fields and dates are the worked examples of the rule-key rules; each date was counted
// on a printed calendar of 2007-2009.
TEST(RuleKeys, NameTheirDayIn2008And2009)
{
    struct Case {
        const char* key;
        WeekdayRule fields;
        Date in2008;
        const char* fallsOn2009;
    };
    const Case cases[] = {
        {"WDM7-1.11", {7, -1, 11}, {2008, 11, 30}, "29.11"},
        {"WDM72.07", {7, 2, 7}, {2008, 7, 13}, "12.07"},
        {"WDM72/07", {7, 2, 7}, {2008, 7, 13}, "12.07"},
        {"WDM71.06", {7, 1, 6}, {2008, 6, 1}, "07.06"},
        {"WDM02.05", {0, 2, 5}, {2008, 5, 11}, "10.05"},
        {"WDM1-2.05", {1, -2, 5}, {2008, 5, 19}, "18.05"},
        {"WDM6-0.03", {6, 0, 3}, {2008, 4, 5}, "04.04"},
        {"WDM60.12", {6, 0, 12}, {2009, 1, 3}, "02.01"},
        {"WDM05.02", {0, 5, 2}, {2008, 3, 2}, "01.03"},
        {"WDM1-9.01", {1, -9, 1}, {2007, 12, 3}, "01.12"},
        {"WDM81.09", {8, 1, 9}, {2008, 9, 8}, "07.09"},
        {"WDM3x.04", {3, -1, 4}, {2008, 4, 30}, "29.04"},
        {"WDM3-x.04", {3, 1, 4}, {2008, 4, 2}, "01.04"},
        {"WDM72.07x", {7, 2, 1}, {2008, 1, 13}, "11.01"},
        {"WDM", {1, -1, 1}, {2008, 1, 28}, "26.01"},
        {"xWDM71.05", {1, 7, 1}, {2008, 2, 18}, "16.02"},
    };
    const RegionalSettings settings = RussianRegionalSettings();
    FixedClock clock(At(2008, 6, 15));
    const KeyContext context{clock, settings};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(ParseRuleKey(c.key), c.fields);

        clock.Set(At(2008, 6, 15));
        EXPECT_EQ(RuleToDate(c.key, context), c.in2008);
        const std::string fallsOn2008 = DayMonth(c.in2008);
        EXPECT_TRUE(KeyFallsOnToday(c.key, fallsOn2008, context));
        EXPECT_FALSE(KeyFallsOnToday(c.key, c.fallsOn2009, context));

        // The year is read from the clock at each call, not once.
        clock.Set(At(2009, 6, 15));
        EXPECT_EQ(DayMonth(*RuleToDate(c.key, context)), c.fallsOn2009);
        EXPECT_TRUE(KeyFallsOnToday(c.key, c.fallsOn2009, context));
        EXPECT_FALSE(KeyFallsOnToday(c.key, fallsOn2008, context));
    }
}

TEST(RuleKeys, KeysWithoutTheExactMarkerNameNoRule)
{
    const RegionalSettings settings = RussianRegionalSettings();
    const FixedClock clock(At(2008, 7, 13));
    const KeyContext context{clock, settings};
    for (const char* key : {"wdm72.07", "Wdm72.07", "WD M72.07", "", "13.07x"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(ParseRuleKey(key), std::nullopt);
        EXPECT_EQ(RuleToDate(key, context), std::nullopt);
        EXPECT_FALSE(KeyFallsOnToday(key, "13.07", context));
    }
}

TEST(RuleKeys, AMonthOutsideTheYearRaisesTheConversionError)
{
    struct Case {
        const char* key;
        int year;
        char dateSeparator, timeSeparator, decimalSeparator;
        const char* message;
    };
    const Case cases[] = {
        {"WDM71.13", 2008, '.', ':', ',', "''2008.13.1 0:0:0,0'' is not a valid date and time"},
        {"WDM71.0", 2009, '/', '.', '.', "''2009/0/1 0.0.0.0'' is not a valid date and time"},
        {"WDM7-1.-5", 2008, '-', ':', ',', "''2008--5-1 0:0:0,0'' is not a valid date and time"},
        {"WDM11.$7FFFFFFF", 2008, '.', ':', ',', "''2008.2147483647.1 0:0:0,0'' is not a valid date and time"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        RegionalSettings settings = RussianRegionalSettings();
        settings.dateSeparator = c.dateSeparator;
        settings.timeSeparator = c.timeSeparator;
        settings.decimalSeparator = c.decimalSeparator;
        const FixedClock clock(At(c.year, 1, 1));
        const KeyContext context{clock, settings};
        try {
            KeyFallsOnToday(c.key, "01.01", context);
            ADD_FAILURE() << "no error";
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.Message(), c.message);
        }
    }
}

TEST(FixedKeys, FallOnTheirDayByTheirText)
{
    struct Case {
        const char* key;
        char dateSeparator;
        const char* shortDateFormat;
        Date today;
        bool falls;
    };
    const Case cases[] = {
        {"08.03", '.', "dd.MM.yyyy", {2008, 3, 8}, true},
        {"08.03", '.', "dd.MM.yyyy", {2009, 3, 8}, true},
        {"08.03", '.', "dd.MM.yyyy", {2008, 3, 9}, false},
        {"8.3", '.', "dd.MM.yyyy", {2008, 3, 8}, false},
        {"08.03.2008", '.', "dd.MM.yyyy", {2008, 3, 8}, false},
        {"29.02", '.', "dd.MM.yyyy", {2008, 2, 29}, true},
        {"31.04", '.', "dd.MM.yyyy", {2008, 5, 1}, false},
        // Month first: 05.06 reads as 6 May, yet its text is what is compared.
        {"05.06", '.', "MM.dd.yyyy", {2008, 6, 5}, true},
        {"05.06", '.', "M/d/yy", {2008, 6, 5}, true},
        {"13.05", '.', "MM.dd.yyyy", {2008, 5, 13}, false},
        {"05.06", '.', "yyyy.MM.dd", {2008, 6, 5}, true},
        {"08.03", '/', "dd/MM/yyyy", {2008, 3, 8}, false},
        {"08.03", '-', "dd-MM-yyyy", {2008, 3, 8}, false},
        {"08/03", '/', "dd/MM/yyyy", {2008, 3, 8}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " under " + c.shortDateFormat + " on " + DayMonth(c.today));
        const RegionalSettings settings = Settings(c.dateSeparator, c.shortDateFormat);
        const FixedClock clock({c.today, 9, 0, 0, 0});
        const KeyContext context{clock, settings};
        EXPECT_EQ(KeyFallsOnToday(c.key, TodayText(clock), context), c.falls);
    }
}

TEST(FixedKeys, TheTwentyNinthOfFebruaryIsNoDateOutsideLeapYears)
{
    const RegionalSettings settings = RussianRegionalSettings();
    FixedClock clock(At(2009, 3, 1));
    const KeyContext context{clock, settings};
    EXPECT_EQ(RecognizeDate("29.02", context), std::nullopt);
    EXPECT_EQ(RuleToDate("29.02", context), std::nullopt);
    EXPECT_FALSE(KeyFallsOnToday("29.02", "29.02", context));
    clock.Set(At(2012, 3, 1));
    EXPECT_TRUE(KeyFallsOnToday("29.02", "29.02", context));
}

TEST(DateRecognition, ReadsNumbersBySeparatorAndOrder)
{
    struct Case {
        const char* key;
        char dateSeparator;
        const char* shortDateFormat;
        std::optional<Date> date; // in 2008
    };
    const Case cases[] = {
        {"08.03", '.', "dd.MM.yyyy", Date{2008, 3, 8}},
        {"  8 . 3  ", '.', "dd.MM.yyyy", Date{2008, 3, 8}},
        {"8.3.2009", '.', "dd.MM.yyyy", Date{2009, 3, 8}},
        {"8.3.2009.", '.', "dd.MM.yyyy", Date{2009, 3, 8}},
        {"8.3.2009. ", '.', "dd.MM.yyyy", Date{2009, 3, 8}},
        {"8.3.2009..", '.', "dd.MM.yyyy", std::nullopt},
        {"8.3.", '.', "dd.MM.yyyy", std::nullopt},
        {"8.3x", '.', "dd.MM.yyyy", std::nullopt},
        {".3", '.', "dd.MM.yyyy", std::nullopt},
        {"8.", '.', "dd.MM.yyyy", std::nullopt},
        {"", '.', "dd.MM.yyyy", std::nullopt},
        // One or two digits of year land in 1958..2057 when the current year is 2008.
        {"1.1.08", '.', "dd.MM.yyyy", Date{2008, 1, 1}},
        {"1.1.57", '.', "dd.MM.yyyy", Date{2057, 1, 1}},
        {"1.1.58", '.', "dd.MM.yyyy", Date{1958, 1, 1}},
        {"1.1.8", '.', "dd.MM.yyyy", Date{2008, 1, 1}},
        {"1.1.008", '.', "dd.MM.yyyy", Date{8, 1, 1}},
        {"1.1.0", '.', "dd.MM.yyyy", Date{2000, 1, 1}},
        {"1.1.0000", '.', "dd.MM.yyyy", std::nullopt},
        {"1.1.9999", '.', "dd.MM.yyyy", Date{9999, 1, 1}},
        // Digits are read only while the value is below 1000.
        {"1.1.000002008", '.', "dd.MM.yyyy", Date{2008, 1, 1}},
        {"1.1.12345", '.', "dd.MM.yyyy", std::nullopt},
        {"0008.03", '.', "dd.MM.yyyy", Date{2008, 3, 8}},
        {"3.8.2008", '.', "MM.dd.yyyy", Date{2008, 3, 8}},
        {"3.8", '.', "MM.dd.yyyy", Date{2008, 3, 8}},
        {"08.3.8", '.', "yyyy.MM.dd", Date{2008, 3, 8}},
        {"3.8", '.', "yyyy.MM.dd", Date{2008, 3, 8}},
        {"3.8", '.', "ee.MM.dd", Date{2008, 3, 8}},
        {"3.8", '.', "--", Date{2008, 3, 8}},
        {"8/3/2008", '/', "dd/MM/yyyy", Date{2008, 3, 8}},
        {"8.3.2008", '/', "dd/MM/yyyy", std::nullopt},
        {"31.4", '.', "dd.MM.yyyy", std::nullopt},
        {"0.4", '.', "dd.MM.yyyy", std::nullopt},
        {"1.13", '.', "dd.MM.yyyy", std::nullopt},
    };
    const FixedClock clock(At(2008, 6, 15));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.key + "\" under " + c.shortDateFormat);
        const RegionalSettings settings = Settings(c.dateSeparator, c.shortDateFormat);
        EXPECT_EQ(RecognizeDate(c.key, {clock, settings}), c.date);
    }
}

// Another route to the same dates: the weekday on or after (or on or before) an anchor day,
// counted with the standard calendar types. Weekdays 8 and 9 behave as Monday and Tuesday whose
// anchor moves by w - 7 days forward, or by w - 8 days when counting back from the month's end.
TEST(NthWeekdayOfMonth, AgreesWithTheStandardCalendar)
{
    using namespace std::chrono;
    const RegionalSettings settings = RussianRegionalSettings();
    FixedClock clock(At(1990, 1, 1));
    const KeyContext context{clock, settings};
    for (int y = 1990; y <= 2030; ++y) {
        clock.Set(At(y, 7, 1));
        for (unsigned m = 1; m <= 12; ++m) {
            for (int w = 0; w <= 9; ++w) {
                const weekday wanted{static_cast<unsigned>(w % 7)};
                const sys_days first{year{y} / month{m} / day{1}};
                const sys_days last{year{y} / month{m} / std::chrono::last};
                const sys_days onOrAfter = first + days{w > 7 ? w - 7 : 0};
                const sys_days onOrBefore = last + days{w > 8 ? w - 8 : 0};
                const sys_days firstSuch = onOrAfter + (wanted - weekday{onOrAfter});
                const sys_days lastSuch = onOrBefore - (weekday{onOrBefore} - wanted);
                for (int n = -9; n <= 9; ++n) {
                    const sys_days expected =
                        n >= 1 ? firstSuch + weeks{n - 1} : lastSuch + weeks{1 - (n < 0 ? -n : n)};
                    const year_month_day ymd{expected};
                    const Date date{int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day()))};
                    ASSERT_EQ(NthWeekdayOfMonth(static_cast<std::int32_t>(m), w, n, context), date)
                        << "year " << y << " month " << m << " weekday " << w << " n " << n;
                }
            }
        }
    }
}

namespace {

// Both feasts of every year the reference covers, and the days counted from them, as the Python
// library and its date arithmetic give them: "year key DD.MM" lines, "-" for a day out of the year.
std::vector<std::tuple<int, std::string, std::string>> ReferenceFeastDays()
{
    const char* const command =
        "python3 -c 'from dateutil.easter import easter, EASTER_ORTHODOX, EASTER_WESTERN\n"
        "from datetime import timedelta\n"
        "keys = [(\"Paskha\", EASTER_ORTHODOX, 0), (\"paskha+49\", EASTER_ORTHODOX, 49),\n"
        "        (\"PASKHA-7\", EASTER_ORTHODOX, -7), (\"Paskha-48\", EASTER_ORTHODOX, -48),\n"
        "        (\"Easter\", EASTER_WESTERN, 0), (\"easter-2\", EASTER_WESTERN, -2),\n"
        "        (\"Easter+300\", EASTER_WESTERN, 300), (\"Easter-999\", EASTER_WESTERN, -999)]\n"
        "for y in range(1583, 4100):\n"
        "    for key, kind, offset in keys:\n"
        "        d = easter(y, kind) + timedelta(days=offset)\n"
        "        print(y, key, d.strftime(\"%d.%m\") if d.year == y else \"-\")'";
    std::vector<std::tuple<int, std::string, std::string>> days;
    FILE* pipe = popen(command, "r");
    if (pipe == nullptr)
        return days;
    int year = 0;
    char key[16], dayMonth[8];
    while (std::fscanf(pipe, "%d %15s %7s", &year, key, dayMonth) == 3)
        days.emplace_back(year, key, dayMonth);
    EXPECT_EQ(pclose(pipe), 0) << command;
    return days;
}

} // namespace

// The feast keys fall on the reference's day in every year from 1583 to 4099, and on neither day
// beside it; a day counted out of the feast's year is no day of it.
TEST(ChurchKeys, FeastKeysFallOnTheReferencesDays)
{
    if (const char* why = WhyNoBuildMachinePrograms())
        GTEST_SKIP() << why;
    const auto days = ReferenceFeastDays();
    ASSERT_EQ(days.size(), std::size_t{8 * (4099 - 1583 + 1)})
        << "python3 with dateutil (Debian python3-dateutil) must be installed";
    const RegionalSettings settings = RussianRegionalSettings();
    FixedClock clock(At(1583, 1, 1));
    const KeyContext context{clock, settings};
    for (const auto& [year, key, dayMonth] : days) {
        clock.Set(At(year, 6, 15));
        const auto date = ChurchKeyToDate(key, context);
        if (dayMonth == "-") {
            ASSERT_FALSE(date.has_value()) << key << " in " << year;
            continue;
        }
        ASSERT_TRUE(date.has_value()) << key << " in " << year;
        ASSERT_EQ(DayMonth(*date), dayMonth) << key << " in " << year;
        ASSERT_TRUE(KeyFallsOnToday(key, dayMonth, context)) << key << " in " << year;
        ASSERT_FALSE(KeyFallsOnToday(key, DayMonth(AddDays(*date, 1)), context)) << key << " in " << year;
        ASSERT_FALSE(KeyFallsOnToday(key, DayMonth(AddDays(*date, -1)), context)) << key << " in " << year;
    }
}

// Julian dates by the Julian day numbers, worked out apart; the key's day and month are read in that
// order under every regional setting.
TEST(ChurchKeys, JulianKeysFallOnTheirCivilDay)
{
    struct Case {
        const char* key;
        int year;
        const char* shortDateFormat;
        const char* fallsOn; // nullptr: on no day that year
    };
    const Case cases[] = {
        {"J25.12", 1900, "dd.MM.yyyy", "06.01"}, {"J25.12", 1901, "dd.MM.yyyy", "07.01"},
        {"j25.12", 2100, "dd.MM.yyyy", "07.01"}, {"J25.12", 2101, "dd.MM.yyyy", "08.01"},
        {"J06.01", 2025, "dd.MM.yyyy", "19.01"}, {"J29.02", 2024, "dd.MM.yyyy", "13.03"},
        {"J29.02", 2023, "dd.MM.yyyy", nullptr}, {"J29.02", 2100, "dd.MM.yyyy", "14.03"},
        {"J29.02", 1900, "dd.MM.yyyy", "13.03"}, {"J01.03", 2024, "dd.MM.yyyy", "14.03"},
        {"J28.02", 2023, "dd.MM.yyyy", "13.03"}, {"J18.12", 2100, "dd.MM.yyyy", nullptr},
        {"j08.03", 2024, "MM.dd.yyyy", "21.03"}, {"J08.03", 2024, "yyyy-MM-dd", "21.03"},
        {"J08.03", 2024, "M/d/yyyy", "21.03"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " in " + std::to_string(c.year) + " under " + c.shortDateFormat);
        RegionalSettings settings = Settings('.', c.shortDateFormat);
        if (std::string_view(c.shortDateFormat).find('/') != std::string_view::npos)
            settings.dateSeparator = '/';
        const FixedClock clock(At(c.year, 6, 15));
        const KeyContext context{clock, settings};
        int fallsOn = 0;
        for (Date day{c.year, 1, 1}; day.year == c.year; day = AddDays(day, 1))
            if (KeyFallsOnToday(c.key, DayMonth(day), context)) {
                ++fallsOn;
                EXPECT_EQ(c.fallsOn, DayMonth(day));
            }
        EXPECT_EQ(fallsOn, c.fallsOn ? 1 : 0);
    }
}

// Keys that the old kinds read keep their meaning, and those that fall on no day under them but are
// no church-year key either still fall on none, whatever their first letter.
TEST(ChurchKeys, LeaveTheOldKindsMeaningAlone)
{
    struct Case {
        const char* key;
        const char* shortDateFormat;
        std::set<std::string> fallsOn2025; // all the days of 2025 it falls on
    };
    // 20 April 2025 is both Pascha and Easter; 27 January 2025 the last Monday of January.
    const Case cases[] = {
        {"WDMPaskha", "dd.MM.yyyy", {"27.01"}},  // a rule of defaults: weekday P, occurrence a, month "kha"
        {"PaskhaWDM", "dd.MM.yyyy", {"27.01"}},  // the first three letters go, whatever they are
        {"WDMJ08.03", "dd.MM.yyyy", {"03.02"}},  // weekday J, occurrence 0, month ".03": a week after 27.01
        {"08.03", "MM.dd.yyyy", {"08.03"}},      // read as 3 August, compared as text
        {"J", "dd.MM.yyyy", {}},
        {"j", "dd.MM.yyyy", {}},
        {"Easter +1", "dd.MM.yyyy", {}},
        {"Easter 1", "dd.MM.yyyy", {}},
        {"Paskha+", "dd.MM.yyyy", {}},
        {"Pasxa", "dd.MM.yyyy", {}},
        {"E", "dd.MM.yyyy", {}},
        {"Paskha", "dd.MM.yyyy", {"20.04"}},
        {"Easter", "dd.MM.yyyy", {"20.04"}},
    };
    const FixedClock clock(At(2025, 6, 15));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.key + "\" under " + c.shortDateFormat);
        const RegionalSettings settings = Settings('.', c.shortDateFormat);
        const KeyContext context{clock, settings};
        std::set<std::string> fallsOn;
        for (Date day{2025, 1, 1}; day.year == 2025; day = AddDays(day, 1))
            if (KeyFallsOnToday(c.key, DayMonth(day), context))
                fallsOn.insert(DayMonth(day));
        EXPECT_EQ(fallsOn, c.fallsOn2025);
    }
}

// The year is the clock's at each call, as for rule keys.
TEST(ChurchKeys, ReadTheYearAtEachCall)
{
    const RegionalSettings settings = RussianRegionalSettings();
    FixedClock clock(At(2025, 1, 1));
    const KeyContext context{clock, settings};
    EXPECT_TRUE(KeyFallsOnToday("Paskha", "20.04", context));
    clock.Set(At(2026, 1, 1));
    EXPECT_FALSE(KeyFallsOnToday("Paskha", "20.04", context));
    EXPECT_TRUE(KeyFallsOnToday("Paskha", "12.04", context));
    EXPECT_TRUE(KeyFallsOnToday("Easter", "05.04", context));
    EXPECT_EQ(ChurchKeyToDate("Paskha", context), (Date{2026, 4, 12}));
    EXPECT_EQ(ChurchKeyToDate("Easter+300", context), std::nullopt) << "30 January 2027 is no day of 2026";
    EXPECT_FALSE(KeyFallsOnToday("Easter+300", "30.01", context));
    EXPECT_EQ(ChurchKeyToDate("Easter+200", context), (Date{2026, 10, 22}));
    EXPECT_EQ(ChurchKeyToDate("08.03", context), std::nullopt);
}

// Spans, each end evaluated in the clock's year: Pascha fell on 12 April 2026, so Paskha-70 on 1 February;
// the old-style 15 November and 24 December are 28 November and 6 January.
TEST(SpanKeys, FallOnEveryDayFromTheFirstToTheLastOnTheirWeekdays)
{
    struct Case {
        const char* key;
        int year;
        std::vector<const char*> fallsOn;
        std::vector<const char*> not_;
    };
    const Case cases[] = {
        {"J15.11..J24.12", 2026, {"28.11", "15.12", "31.12", "01.01", "06.01"}, {"27.11", "07.01", "15.06"}},
        {"j15.11..j24.12", 2026, {"28.11", "06.01"}, {"07.01"}},
        {"18.01..Paskha-70@3,5", 2026, {"21.01", "23.01", "28.01", "30.01"}, {"18.01", "22.01", "04.02", "16.01"}},
        {"J22.01..J28.01@7", 2026, {"08.02"}, {"01.02", "04.02", "07.02", "10.02", "15.02"}},
        {"J22.01..J28.01@0", 2026, {"08.02"}, {"07.02"}},
        {"paskha+1..PASKHA+6", 2026, {"13.04", "18.04"}, {"12.04", "19.04"}},
        {"Easter-6..Easter", 2026, {"30.03", "05.04"}, {"29.03", "06.04"}},
        {"01.01..08.01", 2027, {"01.01", "07.01", "08.01"}, {"09.01", "31.12"}},
        {"01.03..01.03", 2027, {"01.03"}, {"28.02", "02.03"}},
        // An end the year lacks, or that its feast's offset moves out of the year: no day of that year.
        {"29.02..01.03", 2024, {"29.02", "01.03"}, {"28.02"}},
        {"29.02..01.03", 2026, {}, {"28.02", "01.03"}},
        {"J29.02..J01.03", 2026, {}, {"13.03", "14.03"}},
        {"Paskha+300..31.12", 2026, {}, {"31.12", "07.02"}},
        // Not spans: under the other kinds they fall on no day, and so they still do.
        {"01.01..", 2026, {}, {"01.01"}},
        {"..08.01", 2026, {}, {"08.01"}},
        {"01.01...08.01", 2026, {}, {"01.01"}},
        {"1.01..08.01", 2026, {}, {"01.01", "05.01"}},
        {"01.01 ..08.01", 2026, {}, {"05.01"}},
        {"01.01..08.01@", 2026, {}, {"05.01"}},
        {"01.01..08.01@8", 2026, {}, {"05.01"}},
        {"01.01..08.01@1,", 2026, {}, {"05.01"}},
        {"01.01..08.01@1,,2", 2026, {}, {"05.01"}},
        {"01.01..31.04", 2026, {}, {"05.01"}},
        {"WDM11.01..08.01", 2026, {"05.01"}, {"06.01"}}, // a rule, the old kind: the first Monday of January
    };
    RegionalSettings settings = RussianRegionalSettings();
    FixedClock clock(At(2026, 1, 1));
    const KeyContext context{clock, settings};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " in " + std::to_string(c.year));
        clock.Set(At(c.year, 6, 15));
        for (const char* day : c.fallsOn)
            EXPECT_TRUE(KeyFallsOnToday(c.key, day, context)) << day;
        for (const char* day : c.not_)
            EXPECT_FALSE(KeyFallsOnToday(c.key, day, context)) << day;
    }
    // The ends are the church's or fixed days, whatever the regional settings.
    settings.dateSeparator = '/';
    settings.shortDateFormat = "M/d/yyyy";
    clock.Set(At(2026, 6, 15));
    EXPECT_TRUE(KeyFallsOnToday("01.01..08.01", "05.01", context));
}
