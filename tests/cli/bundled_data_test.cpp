#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>

#include "cli_runner.h"
#include "core/clock.h"
#include "core/date.h"
#include "core/narrow_text.h"
#include "core/regional_settings.h"
#include "core/report_view.h"
#include "events/day_report.h"
#include "events/event_report.h"
#include "profile/ini_file.h"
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

// The entries a day report shows: one text per AddLine of an event file.
std::vector<std::string> EntriesIn(const ReportView& view)
{
    std::vector<std::string> entries;
    for (const ViewRun& run : view.Runs())
        for (const EventFile& file : EventFiles())
            if (run.text.starts_with(file.heading + ":\r"))
                entries.push_back(run.text);
    return entries;
}

// The entries of the day report on the bundled packs.
std::vector<std::string> EntriesOn(const Date& day)
{
    ReportView view;
    ReportOn(view, day);
    return EntriesIn(view);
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
        feasts.emplace_back(Date{pascha.year, 1, 7}, "Рождество Христово, двунадесятый праздник");
    }
    for (const auto& [day, name] : feasts) {
        SCOPED_TRACE(std::string(name) + " " + std::to_string(day.day) + "." + std::to_string(day.month) + "." +
                     std::to_string(day.year));
        EXPECT_TRUE(Shows(EntriesOn(day), name));
        EXPECT_FALSE(Shows(EntriesOn(AddDays(day, -1)), name));
        EXPECT_FALSE(Shows(EntriesOn(AddDays(day, 1)), name));
    }
}

namespace {

// A day's entries of each file, one text for each line under a heading: what a reader counts.
std::map<std::string, std::vector<std::string>> EntriesByHeading(const ReportView& view)
{
    std::map<std::string, std::vector<std::string>> entries;
    for (const std::string& run : EntriesIn(view)) {
        const std::size_t colon = run.find(":\r");
        const std::string heading = NarrowToUtf8(run.substr(0, colon), 1251);
        std::string_view rest = std::string_view(run).substr(colon + 2);
        if (rest.ends_with("\r\n"))
            rest.remove_suffix(2);
        while (!rest.empty()) {
            const std::size_t end = rest.find('\r');
            entries[heading].push_back(NarrowToUtf8(rest.substr(0, end), 1251));
            rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        }
    }
    return entries;
}

// The fast lines of the church calendar, as a reader meets them.
bool IsFastLine(const std::string& line)
{
    return line.ends_with(" пост") || line.starts_with("Однодневный пост") || line.starts_with("Постный день") ||
           line == "Страстная седмица Великого поста";
}

std::string DayName(const Date& day)
{
    return std::to_string(day.day) + "." + std::to_string(day.month) + "." + std::to_string(day.year);
}

std::size_t Commemorations(const std::vector<std::string>& church)
{
    return static_cast<std::size_t>(std::count_if(church.begin(), church.end(), [](const std::string& line) {
        return !IsFastLine(line);
    }));
}

// The name-day line is one entry of names separated by commas.
std::size_t Names(const std::vector<std::string>& nameDays)
{
    std::size_t names = 0;
    for (const std::string& line : nameDays)
        names += static_cast<std::size_t>(std::count(line.begin(), line.end(), ',')) + 1;
    return names;
}

} // namespace

// What a rich day calendar shows, on every day of seven years: the saints and names of the day, its
// birthdays and memorable dates, and no report near the view's limit. The saints and names are held to
// one a day only: they stand where the church calendar was checked, and the days still short of two
// commemorations and five names are counted here, so the gap stays in sight.
TEST(BundledData, EveryDayHasItsSaintsNamesBirthdaysAndMemorableDates)
{
    std::size_t longest = 0;
    Date longestDay;
    int fewSaints = 0;
    int fewNames = 0;
    for (Date day{2024, 1, 1}; day.year <= 2030; day = AddDays(day, 1)) {
        SCOPED_TRACE(DayName(day));
        ReportView view;
        ReportOn(view, day);
        auto entries = EntriesByHeading(view);
        const std::size_t saints = Commemorations(entries["Святцы"]);
        EXPECT_GE(saints, 1u);
        EXPECT_EQ(entries["Именины"].size(), 1u);
        fewSaints += saints < 2;
        fewNames += Names(entries["Именины"]) < 5;
        EXPECT_GE(entries["Знаменитости"].size(), 3u);
        EXPECT_GE(entries["Знаменательные даты"].size(), 2u);
        if (view.Length() > longest) {
            longest = view.Length();
            longestDay = day;
        }
    }
    EXPECT_LT(longest, ReportView::kMaxLength) << "the longest day, " << DayName(longestDay);
    std::cout << "the longest report: " << DayName(longestDay) << ", " << longest << " characters\n"
              << "days of 2024-2030 under two commemorations: " << fewSaints << ", under five names: " << fewNames
              << "\n";
}

// The fasts by the church's rules, worked out here from Pascha alone: the great fasts, the one-day fasts,
// and the Wednesdays and Fridays outside the continuous weeks. The report marks exactly these days.
TEST(BundledData, TheChurchCalendarMarksEveryFastDayAndNoOther)
{
    const EventFile& churchFile = EventFiles()[4];
    ASSERT_EQ(churchFile.fileName, "rus_Orthodox.edt");
    TIniFile file(BundledData() / churchFile.fileName);
    const std::vector<ProfileEntry> lines = file.ReadSectionValues("Extended");
    const RegionalSettings settings = RussianRegionalSettings();
    FixedClock clock(LocalDateTime{Date{2024, 1, 1}, 12, 0});
    const KeyContext context{clock, settings};
    for (int year = 2024; year <= 2035; ++year) {
        const std::map<int, Date> paschas{{2024, {2024, 5, 5}}, {2025, {2025, 4, 20}}, {2026, {2026, 4, 12}},
                                          {2027, {2027, 5, 2}}, {2028, {2028, 4, 16}}, {2029, {2029, 4, 8}},
                                          {2030, {2030, 4, 28}}, {2031, {2031, 4, 13}}, {2032, {2032, 5, 2}},
                                          {2033, {2033, 4, 24}}, {2034, {2034, 4, 9}}, {2035, {2035, 4, 29}}};
        const Date pascha = paschas.at(year);
        const auto fromPascha = [&](int days) { return AddDays(pascha, days); };
        const auto within = [](const Date& day, const Date& first, const Date& last) { return first <= day && day <= last; };
        for (Date day{year, 1, 1}; day.year == year; day = AddDays(day, 1)) {
            const bool greatFast = within(day, fromPascha(-48), fromPascha(-1)) ||
                                   within(day, fromPascha(57), Date{year, 7, 11}) ||
                                   within(day, Date{year, 8, 14}, Date{year, 8, 27}) ||
                                   within(day, Date{year, 11, 28}, Date{year, 12, 31}) ||
                                   within(day, Date{year, 1, 1}, Date{year, 1, 6});
            const bool oneDay = day == Date{year, 1, 18} || day == Date{year, 9, 11} || day == Date{year, 9, 27};
            const bool continuous = within(day, Date{year, 1, 7}, Date{year, 1, 17}) ||
                                    within(day, fromPascha(-69), fromPascha(-63)) ||
                                    within(day, fromPascha(-55), fromPascha(-49)) ||
                                    within(day, fromPascha(1), fromPascha(6)) ||
                                    within(day, fromPascha(50), fromPascha(56));
            const int weekday = WeekdayOf(day);
            const bool fast = greatFast || oneDay || ((weekday == 3 || weekday == 5) && !continuous);
            clock.Set(LocalDateTime{day, 12, 0});
            ReportView view;
            AddMatchingEvents(view, lines, churchFile.heading, churchFile.color, churchFile.bold, context);
            const std::vector<std::string> church = EntriesByHeading(view)["Святцы"];
            const bool marked = std::any_of(church.begin(), church.end(), IsFastLine);
            EXPECT_EQ(marked, fast) << DayName(day);
        }
    }
}

// The name-days hold the common Russian names, each on a day of its saint, and the commonest on several.
TEST(BundledData, TheNameDaysHoldTheCommonNames)
{
    TIniFile file(BundledData() / "rus_saints.edt");
    std::map<std::string, int> days; // name -> the days it stands on
    for (const ProfileEntry& entry : file.ReadSectionValues("Extended")) {
        std::string_view rest = entry.value;
        while (!rest.empty()) {
            const std::size_t comma = rest.find(',');
            std::string_view name = rest.substr(0, comma);
            name = name.substr(0, name.find(" ("));
            while (name.starts_with(' '))
                name.remove_prefix(1);
            ++days[NarrowToUtf8(name, 1251)];
            rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        }
    }
    const char* const common[] = {
        "Александр", "Алексей", "Анатолий", "Андрей", "Антон", "Аркадий", "Арсений", "Артём", "Борис", "Вадим",
        "Валентин", "Валерий", "Василий", "Виктор", "Виталий", "Владимир", "Владислав", "Вячеслав", "Геннадий",
        "Георгий", "Глеб", "Григорий", "Даниил", "Денис", "Дмитрий", "Евгений", "Егор", "Иван", "Игорь", "Илья",
        "Кирилл", "Константин", "Лев", "Леонид", "Максим", "Марк", "Матвей", "Михаил", "Никита", "Николай", "Олег",
        "Павел", "Пётр", "Роман", "Семён", "Сергей", "Степан", "Тимофей", "Фёдор", "Юрий", "Яков", "Ярослав",
        "Филипп", "Захар", "Тихон", "Макар", "Ефим", "Савва", "Герман", "Давид", "Платон",
        "Александра", "Алла", "Анастасия", "Анна", "Антонина", "Валентина", "Валерия", "Вера", "Вероника", "Галина",
        "Дарья", "Евгения", "Екатерина", "Елена", "Елизавета", "Зинаида", "Зоя", "Инна", "Ирина", "Кира",
        "Клавдия", "Ксения", "Лариса", "Лидия", "Любовь", "Людмила", "Маргарита", "Марина", "Мария", "Надежда",
        "Наталья", "Нина", "Ольга", "Раиса", "Светлана", "Серафима", "Софья", "Таисия", "Тамара", "Татьяна",
        "Ульяна", "Юлия", "Василиса", "Евдокия", "Пелагея", "Варвара", "Марфа",
    };
    EXPECT_GE(std::size(common), 100u);
    for (const char* name : common)
        EXPECT_GE(days[name], 1) << name;
    for (const char* name : {"Александр", "Алексей", "Андрей", "Анна", "Владимир", "Дмитрий", "Елена", "Иван", "Мария",
                             "Михаил", "Николай", "Ольга", "Сергей", "Татьяна"})
        EXPECT_GE(days[name], 2) << name;
}

TEST(BundledData, TheCheckerFindsNothing)
{
    const CliRun run = RunCli({"check", "--data", BundledData().string()});
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.out, "checked 7 files: 0 errors, 0 warnings\n");
    EXPECT_EQ(run.err, "");
}

} // namespace
