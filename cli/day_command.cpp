#include <array>
#include <memory>

#include "cli/common_options.h"
#include "cli/locale_loader.h"
#include "cli/locale_options.h"
#include "cli/option_values.h"
#include "cli/output.h"
#include "cli/report_output.h"
#include "cli/subcommands.h"
#include "core/clock.h"
#include "events/day_report.h"

namespace hohmodar::cli {
namespace {

constexpr std::array kOptions{
    OptionSpec{"--at", "", "\"YYYY-MM-DD HH:MM[:SS]\"", "the moment to report on instead of now"},
    kDataOption,
    kLocaleOption,
    kDateSeparatorOption,
    kShortDateFormatOption,
    kTimeSeparatorOption,
    kDecimalSeparatorOption,
    kJsonOption,
    kColorOption,
};

int Run(const ParsedOptions& options, const CommandContext& context)
{
    std::unique_ptr<Clock> clock;
    if (const auto at = options.Value("--at"))
        clock = std::make_unique<FixedClock>(ReadMoment("--at", *at));
    else
        clock = std::make_unique<SystemClock>();
    const LocaleChoice locale = ReadLocaleChoice(options);
    const FileLookup dataFiles = DataFiles(options, context);
    const OutputFormat format = ChooseOutput(options, context);

    RegionalSettings settings = RegionalSettingsFor(context.executableFolder, locale.localeName, context.environment);
    locale.ApplyOverrides(settings);
    if (settings.dateSeparator != '.')
        WriteErr(context.err, "hohmodar-cli: note: the date separator is \"" + ForStream({&settings.dateSeparator, 1}, false) +
                                  "\", not \".\", so no DD.MM key falls on any day\n");

    return RunIntoView(context, format, [&](ReportView& view) { ShowDayReport(view, dataFiles, *clock, settings); });
}

} // namespace

const Command kDayCommand{"day", "today's events from the six event files", kOptions, Run};

} // namespace hohmodar::cli
