#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/colors.h"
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

} // namespace hohmodar
