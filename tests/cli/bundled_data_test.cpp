#include <gtest/gtest.h>

#include <map>

#include "cli_runner.h"
#include "core/clock.h"
#include "core/date.h"
#include "core/narrow_text.h"
#include "core/regional_settings.h"
#include "core/report_view.h"
#include "events/day_report.h"
#include "tests/support/pack_files.h"

namespace {

using namespace hohmodar;

std::filesystem::path BundledData()
{
    return std::filesystem::path(HOHMODAR_FIXTURES_DIR).parent_path().parent_path() / "data";
}

// The day report on the bundled packs.
void ReportOn(ReportView& view, const Date& day)
{
    const FixedClock clock(LocalDateTime{day, 12, 0});
    ShowDayReport(view, FileLookup(BundledData()), clock, RussianRegionalSettings());
}

// The entries a day report on the bundled packs shows: one text per AddLine of an event file.
std::vector<std::string> EntriesOn(const Date& day)
{
    ReportView view;
    ReportOn(view, day);
    std::vector<std::string> entries;
    for (const ViewRun& run : view.Runs())
        for (const EventFile& file : EventFiles())
            if (run.text.starts_with(file.heading + ":\r"))
                entries.push_back(run.text);
    return entries;
}

bool Shows(const std::vector<std::string>& entries, const std::string& utf8)
{
    const std::string text = N(utf8);
    for (const std::string& entry : entries)
        if (entry.find(text) != std::string::npos)
            return true;
    return false;
}

// A leap year and the years after it, whose rule keys fall on other days: every day shows an entry,
// and no day's report comes near the view's limit.
TEST(BundledData, EveryDayShowsAnEntryWellWithinTheViewsLimit)
{
    for (const int year : {2024, 2025, 2026, 2027}) {
        for (Date day{year, 1, 1}; day.year == year; day = AddDays(day, 1)) {
            SCOPED_TRACE(std::to_string(day.day) + "." + std::to_string(day.month) + "." + std::to_string(year));
            ReportView view;
            ReportOn(view, day);
            EXPECT_FALSE(EntriesOn(day).empty());
            EXPECT_LT(view.Length(), ReportView::kMaxLength / 4);
        }
    }
}

TEST(BundledData, ThePublicHolidaysFallOnTheirDays)
{
    const std::pair<Date, const char*> holidays[] = {
        {{2025, 1, 1}, "Новый год"},
        {{2025, 2, 23}, "День защитника Отечества"},
        {{2024, 3, 8}, "Международный женский день"},
        {{2025, 5, 1}, "Праздник Весны и Труда"},
        {{2025, 5, 9}, "День Победы"},
        {{2024, 6, 12}, "День России"},
        {{2025, 11, 4}, "День народного единства"},
    };
    for (const auto& [day, name] : holidays) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(Shows(EntriesOn(day), name));
        EXPECT_FALSE(Shows(EntriesOn(AddDays(day, 1)), name));
    }
}

TEST(BundledData, MothersDayIsTheLastSundayOfNovember)
{
    // 29 November 2026 and 28 November 2027 are the last Sundays of their Novembers.
    const std::map<int, int> lastSunday{{2026, 29}, {2027, 28}};
    for (const auto& [year, sunday] : lastSunday) {
        for (int day = 20; day <= 30; ++day) {
            SCOPED_TRACE(std::to_string(day) + ".11." + std::to_string(year));
            EXPECT_EQ(Shows(EntriesOn(Date{year, 11, day}), "День матери"), day == sunday);
        }
    }
}

// Pascha by the Orthodox reckoning, Trinity 49 days after it, and the Nativity on the old-style
// 25 December: each on its day and on neither day beside it.
TEST(BundledData, TheMovableFeastsAndTheNativityFallOnTheirDays)
{
    std::vector<std::pair<Date, const char*>> feasts;
    for (const Date pascha : {Date{2025, 4, 20}, Date{2026, 4, 12}, Date{2027, 5, 2}}) {
        feasts.emplace_back(pascha, "Светлое Христово Воскресение");
        feasts.emplace_back(AddDays(pascha, 49), "День Святой Троицы");
        feasts.emplace_back(Date{pascha.year, 1, 7}, "Рождество Христово");
    }
    for (const auto& [day, name] : feasts) {
        SCOPED_TRACE(std::string(name) + " " + std::to_string(day.day) + "." + std::to_string(day.month) + "." +
                     std::to_string(day.year));
        EXPECT_TRUE(Shows(EntriesOn(day), name));
        EXPECT_FALSE(Shows(EntriesOn(AddDays(day, -1)), name));
        EXPECT_FALSE(Shows(EntriesOn(AddDays(day, 1)), name));
    }
}

TEST(BundledData, TheCheckerFindsNothing)
{
    const CliRun run = RunCli({"check", "--data", BundledData().string()});
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.out, "checked 7 files: 0 errors, 0 warnings\n");
    EXPECT_EQ(run.err, "");
}

} // namespace
