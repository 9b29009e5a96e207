#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/colors.h"
#include "core/file_lookup.h"
#include "core/report_view.h"
#include "events/event_keys.h"
#include "profile/profile_reader.h"

namespace hohmodar {

// Writes into view every entry of one section that falls on today, each as heading + ":" + CR +
// its value, in the given colour and weight. sectionLines are the section's listing, in which every
// line carries the value of its key's first occurrence.
void AddMatchingEvents(ReportView& view, std::span<const ProfileEntry> sectionLines, std::string_view heading,
                       TColor color, bool bold, const KeyContext& context);

// Reports the listed sections of one event file, wherever dataFiles finds it, in list order; a missing
// file or section adds nothing.
void ReportEventFile(ReportView& view, const FileLookup& dataFiles, const std::string& fileName,
                     const std::vector<std::string>& sections, std::string_view heading, TColor color, bool bold,
                     const KeyContext& context);

} // namespace hohmodar
