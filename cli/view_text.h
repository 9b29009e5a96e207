#pragma once
#include <string>

#include "core/report_view.h"

namespace hohmodar::cli {

// The view as UTF-8 text, one terminal line for each line of the view. With colour each line
// carries its colour and weight as ANSI escapes.
std::string ViewAsText(const ReportView& view, bool colored);

} // namespace hohmodar::cli
