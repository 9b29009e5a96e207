/*
 * Checks the church-date functions: Orthodox Pascha and Western Easter against a reference
 * computed by the Python dateutil library for 1583 to 4099, a Sunday-in-window check across the
 * whole supported range, the refusal of years outside it, and the conversion of Julian dates to
 * Gregorian ones. The reference comes from a python3 child process read through popen, and the
 * test is skipped when WhyNoBuildMachinePrograms gives a reason.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "events/church_dates.h"
#include "tests/support/platform.h"

using namespace hohmodar;

namespace {

constexpr int kFirstCheckedYear = 1583;
constexpr int kLastCheckedYear = 4099;

struct Feasts {
    Date orthodox;
    Date western;
};

// Both feasts of every checked year, from the Python library's own reckoning. A missing python3 or
// dateutil leaves the map short, which fails the test.
std::map<int, Feasts> ReferenceFeasts()
{
    // The script prints one line per year: the year, then the Orthodox month and day, then the
    // Western month and day, which the fscanf loop reads back five numbers at a time.
    const std::string command =
        "python3 -c 'from dateutil.easter import easter, EASTER_ORTHODOX, EASTER_WESTERN\n"
        "for y in range(" + std::to_string(kFirstCheckedYear) + ", " + std::to_string(kLastCheckedYear + 1) + "):\n"
        "    o = easter(y, EASTER_ORTHODOX); w = easter(y, EASTER_WESTERN)\n"
        "    print(y, o.month, o.day, w.month, w.day)'";
    std::map<int, Feasts> feasts;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return feasts;
    int year = 0, om = 0, od = 0, wm = 0, wd = 0;
    // Reading stops at the first line that does not yield five numbers, so a failed script leaves
    // the map short rather than wrong.
    while (std::fscanf(pipe, "%d %d %d %d %d", &year, &om, &od, &wm, &wd) == 5)
        feasts[year] = {{year, om, od}, {year, wm, wd}};
    const int status = pclose(pipe);
    // pclose gives the child's exit status; a non-zero status is reported together with the
    // command that produced it.
    EXPECT_EQ(status, 0) << command;
    return feasts;
}

} // namespace

TEST(ChurchDates, BothFeastsMatchTheReferenceForEveryYear)
{
    if (const char* why = WhyNoBuildMachinePrograms())
        GTEST_SKIP() << why;
    const std::map<int, Feasts> reference = ReferenceFeasts();
    // There is one entry per year, 4099 - 1583 + 1 = 2517, since the map is keyed by year.
    ASSERT_EQ(reference.size(), std::size_t{kLastCheckedYear - kFirstCheckedYear + 1})
        << "python3 with dateutil (Debian python3-dateutil) must be installed";
    for (const auto& [year, feasts] : reference) {
        SCOPED_TRACE(year);
        EXPECT_EQ(OrthodoxPascha(year), feasts.orthodox);
        EXPECT_EQ(WesternEaster(year), feasts.western);
    }
}

// The reference stops at 4099 and starts at 1583; outside it the feasts must still be Sundays in
// their reckoning's window: Western 22.03..25.04, Orthodox 22.03..25.04 of the Julian calendar.
TEST(ChurchDates, EverySupportedYearGivesASundayInTheFeastWindow)
{
    for (int year = kChurchFirstYear; year <= kChurchLastYear; ++year) {
        SCOPED_TRACE(year);
        const Date western = WesternEaster(year);
        // WeekdayOf numbers Sunday as 7.
        EXPECT_EQ(WeekdayOf(western), 7);
        EXPECT_TRUE(western >= (Date{year, 3, 22}) && western <= (Date{year, 4, 25}));
        const Date orthodox = OrthodoxPascha(year);
        EXPECT_EQ(WeekdayOf(orthodox), 7);
        EXPECT_TRUE(orthodox >= GregorianFromJulian(year, 3, 22) && orthodox <= GregorianFromJulian(year, 4, 25));
    }
}

TEST(ChurchDates, YearsOutsideTheSupportedOnesAreRefused)
{
    for (const int year : {kChurchFirstYear - 1, kChurchLastYear + 1, -400}) {
        SCOPED_TRACE(year);
        EXPECT_THROW(OrthodoxPascha(year), std::out_of_range);
        EXPECT_THROW(WesternEaster(year), std::out_of_range);
        EXPECT_THROW(GregorianFromJulian(year, 1, 1), std::out_of_range);
        // All four functions share the supported range, including JulianDayInYear, whose year is
        // its last argument.
        EXPECT_THROW(JulianDayInYear(1, 1, year), std::out_of_range);
    }
}

// Expected days from the Julian day numbers of the Julian dates, worked out apart from this code.
TEST(ChurchDates, JulianDaysLandAcrossTheHundredsAndTheLeapDay)
{
    struct Case {
        int day;
        int month;
        int gregorianYear;
        std::optional<Date> expected;
    };
    // JulianDayInYear gives the date within the given Gregorian year on which that Julian day and
    // month fall, or nullopt. The Julian 25.12 of 1899 falls on 6 January 1900. The gap grows from
    // 13 to 14 days after the Julian 29.02.2100. The Julian 18.12 lands on 31.12.2099 and on
    // 1.1.2101, so 2100 has none. An impossible date such as 31.02 also gives nullopt.
    const Case cases[] = {
        {25, 12, 1900, Date{1900, 1, 6}},
        {25, 12, 1901, Date{1901, 1, 7}},
        {25, 12, 2000, Date{2000, 1, 7}},
        {25, 12, 2100, Date{2100, 1, 7}},
        {25, 12, 2101, Date{2101, 1, 8}},
        {29, 2, 1900, Date{1900, 3, 13}},
        {1, 3, 1900, Date{1900, 3, 14}},
        {29, 2, 2024, Date{2024, 3, 13}},
        {29, 2, 2023, std::nullopt},
        {28, 2, 2100, Date{2100, 3, 13}},
        {29, 2, 2100, Date{2100, 3, 14}},
        {1, 3, 2100, Date{2100, 3, 15}},
        {18, 12, 2099, Date{2099, 12, 31}},
        {18, 12, 2100, std::nullopt},
        {19, 12, 2100, Date{2100, 1, 1}},
        {31, 12, 2000, Date{2000, 1, 13}},
        {1, 1, 2000, Date{2000, 1, 14}},
        {1, 1, 1, Date{1, 12, 30}}, // the Julian 01.01.1 is 30.12 of the year before
        {3, 1, 1, Date{1, 1, 1}},
        {25, 12, 9999, Date{9999, 3, 8}},
        {31, 2, 2024, std::nullopt},
        {1, 13, 2024, std::nullopt},
        {0, 1, 2024, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.day) + "." + std::to_string(c.month) + " in " + std::to_string(c.gregorianYear));
        EXPECT_EQ(JulianDayInYear(c.day, c.month, c.gregorianYear), c.expected);
    }
}

TEST(ChurchDates, JulianDatesConvertOrAreRefused)
{
    // The Julian 5 October 1582 is 15 October, ten days on; the Julian 18.12.2100 is 14 days
    // behind and crosses into 2101. Unlike JulianDayInYear, an impossible Julian date here throws
    // invalid_argument.
    EXPECT_EQ(GregorianFromJulian(1582, 10, 5), (Date{1582, 10, 15}));
    EXPECT_EQ(GregorianFromJulian(1900, 2, 29), (Date{1900, 3, 13}));
    EXPECT_EQ(GregorianFromJulian(2100, 12, 18), (Date{2101, 1, 1}));
    EXPECT_THROW(GregorianFromJulian(2023, 2, 29), std::invalid_argument);
    EXPECT_THROW(GregorianFromJulian(2024, 4, 31), std::invalid_argument);
}
