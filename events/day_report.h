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

// The six event files in report order.
const std::vector<EventFile>& EventFiles();

// The day report: the date line, today's entries of the six event files under their headings, and the
// closing texts, written into view inside one batch.
void ShowDayReport(ReportView& view, const FileLookup& dataFiles, const Clock& clock,
                   const RegionalSettings& settings);

// The report of a chosen day: its first line names the day ("Четверг, 7 января 2027 года", green and
// bold as the date line), the rest is the day report evaluated as if the clock showed that date at
// its current time of day.
void ShowDayReportOn(ReportView& view, const FileLookup& dataFiles, const Date& day, const Clock& clock,
                     const RegionalSettings& settings);

// Only the entries of the day the clock shows, as the day report writes them (heading, ":", CR, the
// value): no first line, no empty lines, no closing texts.
void ShowDayEntries(ReportView& view, const FileLookup& dataFiles, const Clock& clock,
                    const RegionalSettings& settings);

} // namespace hohmodar
