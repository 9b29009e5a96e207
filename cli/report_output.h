#pragma once
#include <optional>
#include <functional>

#include "cli/arguments.h"
#include "cli/command.h"
#include "core/date.h"
#include "core/report_view.h"

namespace hohmodar::cli {

enum class OutputFormat { Text, ColoredText, Json };

// From --json and --color. Colour by default (auto) on a terminal, unless NO_COLOR is set or TERM is
// dumb; a bad --color is a usage error.
OutputFormat ChooseOutput(const ParsedOptions& options, const CommandContext& context);

// Runs the routine on a fresh view and prints what the view holds, then, if the routine failed, the
// error's message on the error stream as the window's error report shows it. Returns 0, or 1 for a
// failure, standard output refusing the view among them. A report of one of many days names its day in
// every JSON object.
int RunIntoView(const CommandContext& context, OutputFormat format, const std::function<void(ReportView&)>& routine,
                std::optional<Date> day = std::nullopt);

} // namespace hohmodar::cli
