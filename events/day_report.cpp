/*
 * Fills a report view with a day's events. WriteReport frames the entries of the six event files
 * with a first line, empty lines and the closing texts, while WriteEntries writes only the
 * entries. Each public function clears the view, writes inside one UpdateBatch that lasts to its
 * end, and returns to the top. A chosen day goes through an OnDayClock, so the key matching, which
 * reads the clock for the current date, sees that day instead of today.
 */
#include "events/day_report.h"

#include "events/closing_texts.h"
#include "events/date_line.h"
#include "events/event_report.h"
#include "events/windows1251.h"

namespace hohmodar {
namespace {

// The report under its first line, inside one batch.
void WriteReport(ReportView& view, const FileLookup& dataFiles, const std::string& firstLine,
                 const Clock& clock, const RegionalSettings& settings, ReportedDay which)
{
    // The batch lives to the function's end, so the clearing, every added line and the move to the
    // top all fall within it.
    UpdateBatch batch(view);
    view.Clear();
    view.MakeVisible();
    view.AddLine(firstLine, clGreen, true);

    const KeyContext context{clock, settings};
    for (const EventFile& file : EventFiles(which)) {
        ReportEventFile(view, dataFiles, file.fileName, file.sections, file.heading, file.color, file.bold, context);
        // An empty line follows each file, even one that added no entries.
        view.AddLine("", clBlack, false);
    }

    view.AddLine(DeveloperSiteLine(), clRed, true);
    view.AddLine("", clBlack, false);
    view.AddLine(SponsorParagraph(), clGreen, true);
    view.GoToTop();
}

void WriteEntries(ReportView& view, const FileLookup& dataFiles, const Clock& clock, const RegionalSettings& settings,
                  ReportedDay which)
{
    const KeyContext context{clock, settings};
    for (const EventFile& file : EventFiles(which))
        ReportEventFile(view, dataFiles, file.fileName, file.sections, file.heading, file.color, file.bold, context);
}

std::vector<EventFile> FilesWithHolidayHeading(const char* heading)
{
    // Only russian.cdt reads three sections and takes the given heading; the other five read
    // "Extended" under fixed headings.
    return {
        {"russian.cdt", {"MainDates", "Dates", "Religious"}, Windows1251(heading), clRed, true},
        {"rus_International.edt", {"Extended"}, Windows1251("Международные дни"), clPurple, true},
        {"rus_dates.edt", {"Extended"}, Windows1251("Знаменательные даты"), clNavy, true},
        {"rus_birthdays.edt", {"Extended"}, Windows1251("Знаменитости"), clMaroon, true},
        {"rus_Orthodox.edt", {"Extended"}, Windows1251("Святцы"), clPurple, true},
        {"rus_saints.edt", {"Extended"}, Windows1251("Именины"), clPurple, true},
    };
}

} // namespace

const std::vector<EventFile>& EventFiles(ReportedDay day)
{
    // Each list is built once, on the first call, so the returned reference stays valid across
    // calls.
    static const std::vector<EventFile> kToday = FilesWithHolidayHeading("Праздники сегодняшнего дня");
    static const std::vector<EventFile> kChosen = FilesWithHolidayHeading("Праздники дня");
    return day == ReportedDay::today ? kToday : kChosen;
}

// No greeting by the hour: the report's first line is the date line, which already tells the time.
void ShowDayReport(ReportView& view, const FileLookup& dataFiles, const Clock& clock,
                   const RegionalSettings& settings)
{
    WriteReport(view, dataFiles, DateLine(clock.Now(), settings), clock, settings, ReportedDay::today);
}

void ShowDayReportOn(ReportView& view, const FileLookup& dataFiles, const Date& day, const Clock& clock,
                     const RegionalSettings& settings, ReportedDay which)
{
    // The context inside WriteReport holds a reference to this clock, which lives until
    // WriteReport returns.
    const OnDayClock onDay(day, clock);
    WriteReport(view, dataFiles, ChosenDayLine(day), onDay, settings, which);
}

void ShowDayEntries(ReportView& view, const FileLookup& dataFiles, const Clock& clock,
                    const RegionalSettings& settings)
{
    UpdateBatch batch(view);
    view.Clear();
    view.MakeVisible();
    WriteEntries(view, dataFiles, clock, settings, ReportedDay::today);
    view.GoToTop();
}

void ShowDayEntriesOn(ReportView& view, const FileLookup& dataFiles, const Date& day, const Clock& clock,
                      const RegionalSettings& settings, ReportedDay which)
{
    UpdateBatch batch(view);
    view.Clear();
    view.MakeVisible();
    view.AddLine(ChosenDayLine(day), clGreen, true);
    // The temporary clock lasts to the end of this full expression, which covers every use
    // WriteEntries makes of it.
    WriteEntries(view, dataFiles, OnDayClock(day, clock), settings, which);
    view.GoToTop();
}

} // namespace hohmodar
