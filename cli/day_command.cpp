/*
 * Prints the day report, or just its entries, for now, for a chosen day or moment, or for a run of
 * consecutive days. Run reads and checks every option first, so a usage error comes before any
 * output. It then builds the regional settings from the locale and its overrides. Each day of a
 * run is written through its own view, and the first day with a non-zero status ends the run.
 */
#include <array>
#include <optional>

#include "cli/common_options.h"
#include "cli/locale_loader.h"
#include "cli/locale_options.h"
#include "cli/option_values.h"
#include "cli/output.h"
#include "cli/report_output.h"
#include "cli/subcommands.h"
#include "cli/usage_error.h"
#include "core/clock.h"
#include "core/date.h"
#include "events/day_report.h"

namespace hohmodar::cli {
namespace {

constexpr std::array kOptions{
    OptionSpec{"--at", "", "\"YYYY-MM-DD[ HH:MM[:SS]]\"",
               "the day or moment to report on instead of now (a day alone: at the current time of day)"},
    OptionSpec{"--days", "", "N", "the reports of N days (1 to 366) from that day on, each under the day's name"},
    OptionSpec{"--brief", "", "",
               "only the entries, heading and text: no date line, empty lines or closing texts (with --days, a line "
               "naming each day before its entries)"},
    kDataOption,
    kLocaleOption,
    kDateSeparatorOption,
    kShortDateFormatOption,
    kTimeSeparatorOption,
    kDecimalSeparatorOption,
    kJsonOption,
    kColorOption,
};

// The last date the program reports on. A --days run whose last day would fall after it is refused
// as a usage error before anything is written.
constexpr Date kLastDay{9999, 12, 31};

int Run(const ParsedOptions& options, const CommandContext& context)
{
    const SystemClock systemClock;
    std::optional<FixedClock> fixedClock;
    std::optional<Date> chosenDay;
    if (const auto at = options.Value("--at")) {
        const DayOrMoment when = ReadDayOrMoment("--at", *at);
        if (when.moment)
            fixedClock.emplace(*when.moment);
        else
            chosenDay = when.day;
    }
    // A moment from --at replaces the system clock entirely. A day alone keeps the system clock,
    // and its time of day is used on that day below.
    const Clock& clock = fixedClock ? static_cast<const Clock&>(*fixedClock) : systemClock;
    std::optional<int> days;
    if (const auto count = options.Value("--days"))
        days = ReadInt32Between("--days", *count, 1, 366);
    const bool brief = options.Has("--brief");
    const LocaleChoice locale = ReadLocaleChoice(options);
    const FileLookup dataFiles = DataFiles(options, context);
    const OutputFormat format = ChooseOutput(options, context);

    const Date first = chosenDay ? *chosenDay : clock.Now().date;
    // The run's last day is first plus days minus one. From 9999-12-30, --days 2 ends on
    // 9999-12-31 and is accepted; --days 3 reaches 10000-01-01 and is refused.
    if (days && AddDays(first, *days - 1) > kLastDay)
        throw UsageError("--days " + std::to_string(*days) + " runs past the year 9999");

    RegionalSettings settings = RegionalSettingsFor(context.executableFolder, locale.localeName, context.environment);
    locale.ApplyOverrides(settings);
    // This is only a note on the error stream; the command still runs.
    if (settings.dateSeparator != '.')
        WriteErr(context.err, "hohmodar-cli: note: the date separator is \"" + ForStream({&settings.dateSeparator, 1}, false) +
                                  "\", not \".\", so no DD.MM key falls on any day\n");

    if (!days) {
        // A day alone puts the clock's time of day on it; otherwise the clock is read as it stands.
        std::optional<OnDayClock> onDay;
        if (chosenDay)
            onDay.emplace(*chosenDay, clock);
        const Clock& reportClock = onDay ? static_cast<const Clock&>(*onDay) : clock;
        return RunIntoView(context, format, [&](ReportView& view) {
            if (brief)
                ShowDayEntries(view, dataFiles, reportClock, settings);
            else
                ShowDayReport(view, dataFiles, reportClock, settings);
        });
    }

    // One view a day: a year of reports is more than one view holds. The first day is the clock's own.
    for (int i = 0; i < *days; ++i) {
        const Date day = AddDays(first, i);
        // Only the first day of a run is reported as today; every later day is reported as a
        // chosen day.
        const ReportedDay which = i == 0 ? ReportedDay::today : ReportedDay::chosen;
        const int status = RunIntoView(
            context, format,
            [&](ReportView& view) {
                if (brief)
                    ShowDayEntriesOn(view, dataFiles, day, clock, settings, which);
                else
                    ShowDayReportOn(view, dataFiles, day, clock, settings, which);
            },
            day);
        // The first failing day ends the run with its status; the days already written stay
        // written.
        if (status != 0)
            return status;
    }
    return 0;
}

} // namespace

const Command kDayCommand{"day", "today's events, or another day's, from the six event files", kOptions, Run};

} // namespace hohmodar::cli
