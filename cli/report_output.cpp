/*
 * Chooses how a report is printed, runs a report routine into a fresh view, and prints the view as
 * text, coloured text or JSON. The view is printed even when the routine throws, so whatever it
 * added before the failure still reaches the output, and the error message follows on the error
 * stream. A failed routine and a refused standard output each give status 1.
 */
#include "cli/report_output.h"

#include <exception>
#include <string>

#include "cli/json.h"
#include "cli/output.h"
#include "cli/usage_error.h"
#include "cli/view_text.h"
#include "core/exceptions.h"
#include "core/narrow_text.h"

namespace hohmodar::cli {
OutputFormat ChooseOutput(const ParsedOptions& options, const CommandContext& context)
{
    // --color is checked even alongside --json, so a bad value is a usage error whichever format
    // wins.
    const std::string color = options.Value("--color").value_or("auto");
    if (color != "auto" && color != "always" && color != "never")
        throw UsageError("--color wants auto, always or never, not \"" + color + "\"");
    if (options.Has("--json"))
        return OutputFormat::Json;
    const char* noColor = context.environment("NO_COLOR");
    const char* term = context.environment("TERM");
    // NO_COLOR counts only when it is set and non-empty; TERM=dumb also turns off automatic
    // colour.
    const bool refused = (noColor != nullptr && *noColor != '\0') || (term != nullptr && std::string_view(term) == "dumb");
    // "always" overrides NO_COLOR and a pipe, while "auto" with standard output piped gives plain
    // Text.
    const bool colored = color == "always" || (color == "auto" && context.outIsTerminal && !refused);
    return colored ? OutputFormat::ColoredText : OutputFormat::Text;
}

int RunIntoView(const CommandContext& context, OutputFormat format, const std::function<void(ReportView&)>& routine,
                std::optional<Date> day)
{
    ReportView view;
    // failed starts true and is cleared only after the routine returns, so either catch below
    // leaves it set.
    bool failed = true;
    std::string error;
    try {
        routine(view);
        failed = false;
    } catch (const Exception& e) {
        // The program's own Exception carries narrow text and is converted to UTF-8; a
        // std::exception's text is used as it stands.
        error = NarrowToUtf8(ErrorReportText(e.Message()));
    } catch (const std::exception& e) {
        error = ErrorReportText(e.what());
    }
    bool written = true;
    try {
        // Text is made terminal-safe only when standard output is a terminal, even when colour is
        // forced.
        WriteOut(context.out, format == OutputFormat::Json
                                  ? ViewAsJson(view, day)
                                  : ViewAsText(view, format == OutputFormat::ColoredText, context.outIsTerminal));
    } catch (const OutputError& e) {
        WriteErr(context.err, std::string("hohmodar-cli: ") + e.what() + "\n");
        // The write failure is reported, but the routine's own error message is still printed
        // after it.
        written = false;
    }
    // The window's message stays the last line, as a script looks for it there.
    if (failed)
        WriteErr(context.err, error + "\n");
    return failed || !written ? 1 : 0;
}

} // namespace hohmodar::cli
