#pragma once
#include <string>

#include "core/report_view.h"

namespace hohmodar::cli {

// The view as UTF-8 text, one terminal line for each line of the view. With colour each line
// carries its colour and weight as ANSI escapes. For a terminal, control characters of the data (an
// escape byte, say) show as "?", so a data file cannot drive the terminal.
std::string ViewAsText(const ReportView& view, bool colored, bool forTerminal);

} // namespace hohmodar::cli
