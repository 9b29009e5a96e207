#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "core/date.h"
#include "core/report_view.h"

namespace hohmodar::cli {

// UTF-8 text as a JSON string, quotes included: CR as \r, which every entry of the day report holds,
// and every other control character, LF included, as \uXXXX.
std::string JsonString(std::string_view utf8);

// One JSON object a line for each AddLine call the view holds, in order:
// {"text": "...", "color": "#RRGGBB", "bold": true}. The text is the call's own, without the line
// break AddLine ended it with; a run the view's limit cut keeps what fitted. With a day, each object
// begins with the day it tells of: {"day": "YYYY-MM-DD", "text": ...}.
std::string ViewAsJson(const ReportView& view, std::optional<Date> day = std::nullopt);

} // namespace hohmodar::cli
