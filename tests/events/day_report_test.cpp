/*
 * Tests that drive the day report into a ReportView from folders of event files, under a fixed or
 * scripted clock and Russian regional settings, then compare what the view holds with lines built
 * by small helpers. Report, Entry and Joined build the expected layout: a green bold date line,
 * each file's entries followed by an empty line, then the two closing texts. A Recorder attached
 * before a run captures the view's change notices, so each test can check that a run shows the
 * view once and repaints it once, even when a bad key throws part way. Other tests cover the
 * closing texts, SiteRoot, the date lines, the chosen-day variants and key matching in
 * AddMatchingEvents.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "build_settings.h"
#include "core/clock.h"
#include "core/colors.h"
#include "core/exceptions.h"
#include "core/narrow_text.h"
#include "core/regional_settings.h"
#include "core/report_view.h"
#include "events/closing_texts.h"
#include "events/date_line.h"
#include "events/day_report.h"
#include "events/event_report.h"
#include "profile/ini_file.h"
#include "tests/support/code_page_scope.h"
#include "tests/support/temp_folder.h"

using namespace hohmodar;

namespace {

// The events subfolder under the fixtures directory that the build names; each test appends one
// folder name such as "no_files" or "calibration".
const std::filesystem::path kFixtures = std::filesystem::path(HOHMODAR_FIXTURES_DIR) / "events";

// A view line as a person reads it, in UTF-8.
struct Line {
    // Text converted from the view's code page 1251 bytes to UTF-8, so expected values can be
    // written as UTF-8 literals.
    std::string text;
    TColor color;
    bool bold;

    // Defaulted equality compares text, colour and the bold flag, so a wrong colour fails a line
    // just as wrong text does.
    friend bool operator==(const Line&, const Line&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Line& line)
    {
        // Printed by gtest when a comparison fails; the colour prints in hex, and std::dec
        // restores the stream so later numbers print in decimal.
        return out << '"' << line.text << "\" " << std::hex << line.color << std::dec << (line.bold ? " bold" : "");
    }
};

// Copies every view line and converts its text from code page 1251, so a whole view can be
// compared with one EXPECT_EQ.
std::vector<Line> Shown(const ReportView& view)
{
    std::vector<Line> lines;
    for (const ViewLine& line : view.Lines())
        lines.push_back({NarrowToUtf8(line.text, 1251), line.color, line.bold});
    return lines;
}

// The blank separator: empty text, black, not bold. Report places one after each file's group and
// one between the two closing texts.
const Line kEmpty{"", clBlack, false};

// One entry as the report lays it out: the heading plus a colon, then each value line, all bold in
// the entry's colour. Entry(kMemorable, clNavy, {"A", "B"}) gives three lines. valueLines is taken
// by value so its strings can be moved out.
std::vector<Line> Entry(const std::string& heading, TColor color, std::vector<std::string> valueLines)
{
    std::vector<Line> lines{{heading + ":", color, true}};
    for (std::string& text : valueLines)
        lines.push_back({std::move(text), color, true});
    return lines;
}

// The lines of a whole report: the date line, each file's entries followed by an empty line, and
// the closing texts.
std::vector<Line> Report(const std::string& dateLine, const std::vector<std::vector<Line>>& files)
{
    // The date line always comes first, green and bold.
    std::vector<Line> lines{{dateLine, clGreen, true}};
    for (const std::vector<Line>& entries : files) {
        lines.insert(lines.end(), entries.begin(), entries.end());
        // An empty group still gets its blank, so six empty groups give six blank lines; with the
        // date line and three closing lines, a report with no entries has 1 + 6 + 3 = 10 lines.
        lines.push_back(kEmpty);
    }
    // After the last file's blank come the developer line in red, a blank, and the sponsor
    // paragraph in green.
    lines.push_back({NarrowToUtf8(DeveloperSiteLine(), 1251), clRed, true});
    lines.push_back(kEmpty);
    lines.push_back({NarrowToUtf8(SponsorParagraph(), 1251), clGreen, true});
    return lines;
}

// Concatenates several entries into one file's group, for a file with more than one matching key.
std::vector<Line> Joined(std::vector<std::vector<Line>> entries)
{
    std::vector<Line> lines;
    for (const auto& entry : entries)
        lines.insert(lines.end(), entry.begin(), entry.end());
    return lines;
}

// Defaults to noon, so the date line reads 12:00.
LocalDateTime At(int year, int month, int day, int hour = 12, int minute = 0)
{
    return {{year, month, day}, hour, minute, 0, 0};
}

// Headings in UTF-8 without the colon, which Entry adds; they must match the view's text after
// conversion.
const char* const kHolidays = "Праздники сегодняшнего дня";
const char* const kInternational = "Международные дни";
const char* const kMemorable = "Знаменательные даты";
const char* const kFamous = "Знаменитости";
const char* const kChurch = "Святцы";
const char* const kNameDays = "Именины";
const char* const kSaturday8March2008 = "На часах суббота, 8 март 2008, 12:00.";

// Records what the view told its widget.
struct Recorder {
    // Kept in the order the view reported them; whole runs are expected to give exactly Shown then
    // Repaint.
    std::vector<ReportView::Change> changes;
    void Attach(ReportView& view)
    {
        // The lambda captures this, so the Recorder must outlive every change the view reports;
        // each test keeps both in the same scope.
        view.SetObserver([this](ReportView::Change change) { changes.push_back(change); });
    }
};

} // namespace

// Each case gets a fresh view and clock. The six groups of an expected report follow the file
// order shown by the headings and colours: holidays, international days, memorable dates, famous
// people, church calendar, name days.
TEST(DayReport, ShowsEachFilesListedSectionsUnderItsHeadingAndColour)
{
    struct Case {
        const char* folder;
        LocalDateTime at;
        std::vector<Line> expected;
    };
    const std::vector<Case> cases = {
        {"no_files", At(2008, 3, 8), Report(kSaturday8March2008, {{}, {}, {}, {}, {}, {}})},
        {"sections", At(2008, 3, 9), Report("На часах воскресенье, 9 март 2008, 12:00.",
                                            {{},
                                             Entry(kInternational, clPurple, {"Tomorrow"}),
                                             Entry(kMemorable, clNavy, {"Tomorrow"}),
                                             Entry(kFamous, clMaroon, {"Tomorrow"}),
                                             Entry(kChurch, clPurple, {"Tomorrow"}),
                                             Entry(kNameDays, clPurple, {"Tomorrow"})})},
        // "MainDates" comes first although the file holds it last; "Extended" of the holiday file
        // and the holiday sections of the other files are never read.
        {"sections", At(2008, 3, 8),
         Report(kSaturday8March2008,
                {Joined({Entry(kHolidays, clRed, {"Международный женский день"}),
                         Entry(kHolidays, clRed, {"From Dates"}), Entry(kHolidays, clRed, {"From Religious"})}),
                 Entry(kInternational, clPurple, {"Extended of rus_International"}),
                 Entry(kMemorable, clNavy, {"Extended of rus_dates"}),
                 Entry(kFamous, clMaroon, {"Extended of rus_birthdays"}),
                 Entry(kChurch, clPurple, {"Extended of rus_Orthodox"}),
                 Entry(kNameDays, clPurple, {"Extended of rus_saints"})})},
        // Every key of the section names 8 March 2008; each row of values shows one rule of the text.
        {"values", At(2008, 3, 8),
         Report(kSaturday8March2008, {{},
                                      {},
                                      Joined({
                                          Entry(kMemorable, clNavy, {"Rule key first"}),
                                          Entry(kMemorable, clNavy, {"Fixed key second"}),
                                          Entry(kMemorable, clNavy, {"A", "B"}),
                                          Entry(kMemorable, clNavy, {"A%NB"}),
                                          Entry(kMemorable, clNavy, {"A", "  B"}),
                                          Entry(kMemorable, clNavy, {"A", "", "B"}),
                                          Entry(kMemorable, clNavy, {"%s %d %%"}),
                                          Entry(kMemorable, clNavy, {""}),
                                          Entry(kMemorable, clNavy, {""}),
                                          Entry(kMemorable, clNavy, {"First value"}),
                                          Entry(kMemorable, clNavy, {"First value"}),
                                      }),
                                      {},
                                      {},
                                      {}})},
        {"values", At(2009, 3, 8), Report("На часах воскресенье, 8 март 2009, 12:00.",
                                          {{}, {}, Entry(kMemorable, clNavy, {"Fixed key second"}), {}, {}, {}})},
    };
    const RegionalSettings settings = RussianRegionalSettings();
    for (const Case& c : cases) {
        // The trace names the folder and the date as day.month.year, so a failure inside the loop
        // can be traced to its case.
        SCOPED_TRACE(std::string(c.folder) + " on " + std::to_string(c.at.date.day) + "." +
                     std::to_string(c.at.date.month) + "." + std::to_string(c.at.date.year));
        ReportView view;
        Recorder recorder;
        recorder.Attach(view);
        const FixedClock clock(c.at);
        ShowDayReport(view, FileLookup(kFixtures / c.folder), clock, settings);
        // In the 2009 "values" case only the fixed key remains, because the rule key names 8 March
        // in 2008 only.
        EXPECT_EQ(Shown(view), c.expected);
        EXPECT_TRUE(view.Visible());
        // A finished run leaves the caret at the start and UpdateDepth at zero, so every update it
        // began was ended.
        EXPECT_EQ(view.CaretPosition(), 0u);
        EXPECT_EQ(view.UpdateDepth(), 0);
        // Shown once, repainted once at the end of the batch.
        EXPECT_EQ(recorder.changes, (std::vector{ReportView::Change::Shown, ReportView::Change::Repaint}));
    }
}

// Once converted, the developer line must contain the build's developer address and the sponsor
// paragraph must contain the root of the sponsor address; both must be single lines with no
// character lost in conversion.
TEST(DayReport, ClosingTextsAreSingleLinesWithTheBuildsAddresses)
{
    const std::string developer = NarrowToUtf8(DeveloperSiteLine(), 1251);
    const std::string sponsor = NarrowToUtf8(SponsorParagraph(), 1251);
    EXPECT_NE(developer.find(build::kDeveloperUrl), std::string::npos) << developer;
    EXPECT_NE(developer.find("Quarmel"), std::string::npos) << developer;
    EXPECT_NE(sponsor.find(SiteRoot(build::kSponsorUrl)), std::string::npos) << sponsor;
    EXPECT_NE(sponsor.find("Сельвинор"), std::string::npos) << sponsor;
    for (const std::string& text : {developer, sponsor}) {
        EXPECT_EQ(text.find_first_of("\r\n?"), std::string::npos) << text; // "?" marks a lost character
    }
}

TEST(DayReport, SiteRootKeepsSchemeAndHost)
{
    const std::pair<const char*, const char*> cases[] = {
        {"http://selvinor.example/index.php?iamfrom=quarmel", "http://selvinor.example/"},
        {"https://host.example/a/b/page.html", "https://host.example/"},
        {"http://host.example?q=1", "http://host.example/"},
        {"http://host.example", "http://host.example/"},
    };
    for (const auto& [url, root] : cases)
        EXPECT_EQ(SiteRoot(url), root) << url;
}

// Hours and minutes are padded to two digits and joined by the settings' time separator: 9:05
// under '.' gives "09.05", and midnight gives "00:00".
TEST(DayReport, DateLineShowsTheLocalesNamesAndTwoDigitTime)
{
    struct Case {
        LocalDateTime at;
        char timeSeparator;
        const char* expected;
    };
    const Case cases[] = {
        {At(2008, 3, 8, 21, 7), ':', "На часах суббота, 8 март 2008, 21:07."},
        {At(2009, 1, 1, 0, 0), ':', "На часах четверг, 1 январь 2009, 00:00."},
        {At(2008, 12, 31, 9, 5), '.', "На часах среда, 31 декабрь 2008, 09.05."},
        {At(2010, 5, 17, 23, 59), ':', "На часах понедельник, 17 май 2010, 23:59."},
    };
    for (const Case& c : cases) {
        RegionalSettings settings = RussianRegionalSettings();
        settings.timeSeparator = c.timeSeparator;
        EXPECT_EQ(NarrowToUtf8(DateLine(c.at, settings), 1251), c.expected);
    }
    // The names come from the settings, not from the code.
    RegionalSettings english = RussianRegionalSettings();
    // Index 5 names Saturday and index 2 names March, so longDayNames starts at Monday and
    // longMonthNames starts at January.
    english.longDayNames[5] = "Saturday";
    english.longMonthNames[2] = "March";
    EXPECT_EQ(NarrowToUtf8(DateLine(At(2008, 3, 8, 21, 7), english), 1251), "На часах Saturday, 8 March 2008, 21:07.");
}

// ChosenDayLine uses the genitive month name and a trailing year word. The cases cover every
// month, a leap day, and the ends of the year range, 1 January of year 1 and 31 December 9999.
TEST(ChosenDay, FirstLineNamesTheDayWithTheGenitiveMonth)
{
    const std::pair<Date, const char*> cases[] = {
        {{2027, 1, 7}, "Четверг, 7 января 2027 года"},     {{2024, 2, 29}, "Четверг, 29 февраля 2024 года"},
        {{2025, 3, 10}, "Понедельник, 10 марта 2025 года"}, {{2025, 4, 20}, "Воскресенье, 20 апреля 2025 года"},
        {{2026, 5, 9}, "Суббота, 9 мая 2026 года"},        {{2024, 6, 12}, "Среда, 12 июня 2024 года"},
        {{2025, 7, 5}, "Суббота, 5 июля 2025 года"},       {{2026, 8, 2}, "Воскресенье, 2 августа 2026 года"},
        {{2027, 9, 1}, "Среда, 1 сентября 2027 года"},     {{2024, 10, 31}, "Четверг, 31 октября 2024 года"},
        {{2025, 11, 4}, "Вторник, 4 ноября 2025 года"},    {{2026, 12, 31}, "Четверг, 31 декабря 2026 года"},
        {{1, 1, 1}, "Понедельник, 1 января 1 года"},       {{9999, 12, 31}, "Пятница, 31 декабря 9999 года"},
    };
    for (const auto& [day, expected] : cases)
        EXPECT_EQ(NarrowToUtf8(ChosenDayLine(day), 1251), expected);
}

// The chosen day's report is the day report of that date under its own first line, whatever day the
// clock shows: the rule key of "values" names 8 March in 2008 only.
TEST(ChosenDay, ReportIsTheDaysReportUnderItsOwnFirstLine)
{
    // The expected lines come from ShowDayReport with its clock set to the chosen day. The clock
    // given to ShowDayReportOn is more than a year later, so a match shows that the date, not the
    // clock, selects the entries.
    const RegionalSettings settings = RussianRegionalSettings();
    const FixedClock clock(At(2009, 7, 1, 14, 5));
    for (const char* folder : {"sections", "values"}) {
        SCOPED_TRACE(folder);
        ReportView expected;
        ShowDayReport(expected, FileLookup(kFixtures / folder), FixedClock(At(2008, 3, 8, 14, 5)), settings);
        std::vector<Line> lines = Shown(expected);
        // Index 0 is the date line; only its text changes, and its colour and bold stay.
        lines[0].text = "Суббота, 8 марта 2008 года";
        // A chosen day is not today.
        for (Line& line : lines)
            if (line.text == "Праздники сегодняшнего дня:")
                line.text = "Праздники дня:";

        ReportView view;
        Recorder recorder;
        recorder.Attach(view);
        ShowDayReportOn(view, FileLookup(kFixtures / folder), Date{2008, 3, 8}, clock, settings);
        EXPECT_EQ(Shown(view), lines);
        EXPECT_EQ(view.CaretPosition(), 0u);
        EXPECT_EQ(recorder.changes, (std::vector{ReportView::Change::Shown, ReportView::Change::Repaint}));
    }
}

TEST(ChosenDay, EntriesAloneLeaveOutTheFirstLineTheEmptyLinesAndTheClosingTexts)
{
    const RegionalSettings settings = RussianRegionalSettings();
    ReportView view;
    Recorder recorder;
    recorder.Attach(view);
    // ShowDayEntries writes only the entry lines, with no date line, no blank separators and no
    // closing texts.
    ShowDayEntries(view, FileLookup(kFixtures / "sections"), FixedClock(At(2008, 3, 8)), settings);
    EXPECT_EQ(Shown(view), Joined({Entry(kHolidays, clRed, {"Международный женский день"}),
                                   Entry(kHolidays, clRed, {"From Dates"}), Entry(kHolidays, clRed, {"From Religious"}),
                                   Entry(kInternational, clPurple, {"Extended of rus_International"}),
                                   Entry(kMemorable, clNavy, {"Extended of rus_dates"}),
                                   Entry(kFamous, clMaroon, {"Extended of rus_birthdays"}),
                                   Entry(kChurch, clPurple, {"Extended of rus_Orthodox"}),
                                   Entry(kNameDays, clPurple, {"Extended of rus_saints"})}));
    EXPECT_EQ(recorder.changes, (std::vector{ReportView::Change::Shown, ReportView::Change::Repaint}));

    // The same view is reused: with no files it ends empty, so the second call replaces what the
    // first one showed.
    ShowDayEntries(view, FileLookup(kFixtures / "no_files"), FixedClock(At(2008, 3, 8)), settings);
    EXPECT_TRUE(view.Lines().empty());
}

// Calibration: the name-day file holds one entry for every day of a leap year, whose value is its
// own key. Across two years each report shows exactly that day's entry, and none on 29 February
// of the common year.
TEST(DayReport, CalibrationShowsExactlyTheDaysEntryAcrossTheYears)
{
    const RegionalSettings settings = RussianRegionalSettings();
    FixedClock clock(At(2008, 1, 1));
    ReportView view;
    // Every day of 2008 and 2009, 731 runs, goes into one reused view, so each run must also
    // replace the previous one.
    for (Date day{2008, 1, 1}; day.year < 2010; day = AddDays(day, 1)) {
        clock.Set({day, 8, 30, 0, 0});
        ShowDayReport(view, FileLookup(kFixtures / "calibration"), clock, settings);
        const std::vector<Line> lines = Shown(view);
        // 12 lines: the date line, five blanks for the empty groups, the name-day heading and
        // value at indices 6 and 7, its blank, and three closing lines.
        ASSERT_EQ(lines.size(), 12u) << day.day << "." << day.month << "." << day.year;
        char today[8];
        // Gives "08.03" for 8 March, which is the form of the calibration values; eight bytes hold
        // the five characters and the terminator.
        std::snprintf(today, sizeof today, "%02d.%02d", day.day, day.month);
        EXPECT_EQ(lines[6], (Line{"Именины:", clPurple, true}));
        EXPECT_EQ(lines[7], (Line{today, clPurple, true}));
    }
}

// The clock is read for the date line and again for each section, so a report that runs across
// midnight shows the next day's entries under the old day's date line.
TEST(DayReport, EntriesFollowTheClockAsEachSectionReadsIt)
{
    class MidnightClock final : public Clock {
    public:
        // The first read returns 23:59 on 31 December 2008 and every later read returns midnight
        // on 1 January 2009; reads_ is mutable because Now is const.
        LocalDateTime Now() const override { return reads_++ == 0 ? At(2008, 12, 31, 23, 59) : At(2009, 1, 1, 0, 0); }

    private:
        mutable int reads_ = 0;
    } clock;
    ReportView view;
    ShowDayReport(view, FileLookup(kFixtures / "calibration"), clock, RussianRegionalSettings());
    const std::vector<Line> lines = Shown(view);
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[0].text, "На часах среда, 31 декабрь 2008, 23:59.");
    // Index 7 is the name-day value, so "01.01" shows that this section read the clock again after
    // the date line was built.
    EXPECT_EQ(lines[7].text, "01.01");
}

TEST(DayReport, ASecondRunReplacesTheFirst)
{
    const RegionalSettings settings = RussianRegionalSettings();
    const FixedClock clock(At(2008, 3, 8));
    ReportView once;
    ShowDayReport(once, FileLookup(kFixtures / "values"), clock, settings);

    ReportView twice;
    ShowDayReport(twice, FileLookup(kFixtures / "sections"), clock, settings);
    ShowDayReport(twice, FileLookup(kFixtures / "values"), clock, settings);
    // Comparing both the lines and the full text shows that nothing of the first run remains.
    EXPECT_EQ(Shown(twice), Shown(once));
    EXPECT_EQ(twice.Text(), once.Text());
}

// A month 13 in the third file stops every report at that key, whatever the date; what came before
// stays, the batch is ended, and the next report works.
TEST(DayReport, ABadRuleKeyStopsTheReportWhereItStands)
{
    struct Case {
        LocalDateTime at;
        const char* message;
        std::vector<Line> expected;
    };
    // In 2009 the first two files match nothing and give only their blanks, and the third file
    // throws before adding anything. In 2008 one memorable entry is shown before the bad key. The
    // message carries the clock's year and the regional separators.
    const std::vector<Case> cases = {
        {At(2008, 3, 8), "''2008.13.1 0:0:0,0'' is not a valid date and time",
         Joined({{{kSaturday8March2008, clGreen, true}},
                 Entry(kHolidays, clRed, {"Holiday"}),
                 {kEmpty},
                 Entry(kInternational, clPurple, {"International"}),
                 {kEmpty},
                 Entry(kMemorable, clNavy, {"Before the bad key"})})},
        {At(2009, 7, 1, 6, 45), "''2009.13.1 0:0:0,0'' is not a valid date and time",
         {{"На часах среда, 1 июль 2009, 06:45.", clGreen, true}, kEmpty, kEmpty}},
    };
    const RegionalSettings settings = RussianRegionalSettings();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        ReportView view;
        Recorder recorder;
        recorder.Attach(view);
        const FixedClock clock(c.at);
        try {
            ShowDayReport(view, FileLookup(kFixtures / "month13"), clock, settings);
            // ADD_FAILURE is non-fatal, so the checks after the try still run when nothing was
            // thrown.
            ADD_FAILURE() << "no error";
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.Message(), c.message);
        }
        EXPECT_EQ(Shown(view), c.expected);
        EXPECT_EQ(view.UpdateDepth(), 0);
        EXPECT_EQ(recorder.changes, (std::vector{ReportView::Change::Shown, ReportView::Change::Repaint}));

        // A following run on the same view must still complete and end its batch: 10 lines is a
        // report with no entries.
        ShowDayReport(view, FileLookup(kFixtures / "no_files"), clock, settings);
        EXPECT_EQ(view.UpdateDepth(), 0);
        EXPECT_EQ(view.Lines().size(), 10u);
        EXPECT_EQ(recorder.changes.back(), ReportView::Change::Repaint);
    }
}

// The first occurrence of a key is found without regard to letter case, Cyrillic letters of the
// code page included (the lower-case marker only names no day itself), and a value's bytes above
// 127 are never trimmed as blanks.
TEST(AddMatchingEvents, TakesTheFirstValueOfTheKeyInAnyCase)
{
    const RegionalSettings settings = RussianRegionalSettings();
    const FixedClock clock(At(2008, 3, 8));
    const KeyContext context{clock, settings};
    const std::string heading = Utf8ToNarrow("Знаменательные даты", nullptr, 1251);
    TempFolder folder;
    // Written as raw bytes, with the Cyrillic keys and value converted to code page 1251 first, so
    // the keys compared are single-byte text.
    WriteBytes(folder / "events.edt", "[Extended]\r\nwdm62.03=first occurrence\r\nWDM62.03=second occurrence\r\n" +
                                          Utf8ToNarrow("WDM62я03=Я в конце\r\nWDM62Я03=second\r\n", nullptr, 1251) +
                                          "08.03=\r\n");
    // Kept in force until the test ends, so the file is read and matched while code page 1251
    // applies.
    const CodePageScope cp1251(1251);
    TIniFile file(folder / "events.edt");
    const std::vector<ProfileEntry> lines = file.ReadSectionValues("Extended");
    ReportView view;
    // Four entries are expected. The lower-case wdm62.03 line matches nothing itself, but
    // WDM62.03's value is taken from the first line of that key in any case. The two
    // Cyrillic-letter keys both show the first one's value, and 08.03 with an empty value still
    // gives an empty value line.
    AddMatchingEvents(view, lines, heading, clNavy, true, context);
    EXPECT_EQ(Shown(view), Joined({Entry(kMemorable, clNavy, {"first occurrence"}),
                                   Entry(kMemorable, clNavy, {"Я в конце"}), Entry(kMemorable, clNavy, {"Я в конце"}),
                                   Entry(kMemorable, clNavy, {""})}));
    // The heading's line ends with a lone carriage return, as the view counts characters.
    ASSERT_FALSE(view.Runs().empty());
    // The first run holds the heading, its colon and a lone carriage return, followed by the first
    // value ending in CR LF.
    EXPECT_EQ(view.Runs()[0].text, heading + ":\rfirst occurrence\r\n");
}
