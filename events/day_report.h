#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/colors.h"
#include "core/date.h"
#include "core/file_lookup.h"
#include "core/regional_settings.h"
#include "core/report_view.h"

namespace hohmodar {

struct EventFile {
    std::string fileName;
    std::vector<std::string> sections;
    std::string heading; // narrow text
    TColor color;
    bool bold;
};

// Which day a report tells of: today, by the clock, or one the user chose. Only the holidays' heading
// differs: a chosen day's are not "today's".
enum class ReportedDay { today, chosen };

// The six event files in report order, their headings for that day.
const std::vector<EventFile>& EventFiles(ReportedDay day = ReportedDay::today);

// The day report: the date line, today's entries of the six event files under their headings, and the
// closing texts, written into view inside one batch.
void ShowDayReport(ReportView& view, const FileLookup& dataFiles, const Clock& clock,
                   const RegionalSettings& settings);

// The report of a chosen day: its first line names the day ("Четверг, 7 января 2027 года", green and
// bold as the date line), the rest is the day report evaluated as if the clock showed that date at
// its current time of day, with that day's headings.
void ShowDayReportOn(ReportView& view, const FileLookup& dataFiles, const Date& day, const Clock& clock,
                     const RegionalSettings& settings, ReportedDay which = ReportedDay::chosen);

// Only the entries of the day the clock shows, as the day report writes them (heading, ":", CR, the
// value): no first line, no empty lines, no closing texts.
void ShowDayEntries(ReportView& view, const FileLookup& dataFiles, const Clock& clock,
                    const RegionalSettings& settings);

// The entries of a chosen day under one line that names it, as ShowDayReportOn's first line: so that
// the entries of many days can be told apart.
void ShowDayEntriesOn(ReportView& view, const FileLookup& dataFiles, const Date& day, const Clock& clock,
                      const RegionalSettings& settings, ReportedDay which = ReportedDay::chosen);

} // namespace hohmodar
