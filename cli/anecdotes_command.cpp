/*
 * Runs the anecdotes subcommand: it reads the count and seed options, finds the data folder and
 * output format, then fills a report view with that many random anecdotes through RunIntoView.
 */
#include "cli/subcommands.h"

#include <array>

#include "anecdotes/random_anecdotes.h"
#include "cli/common_options.h"
#include "cli/option_values.h"
#include "cli/report_output.h"
#include "core/random.h"

namespace hohmodar::cli {
namespace {

constexpr std::array kOptions{
    OptionSpec{"-n", "-n", "COUNT", "how many anecdotes to show, as the setting does (default 1)"},
    OptionSpec{"--seed", "", "N", "seed the random generator with N instead of the performance counter"},
    kDataOption,
    kJsonOption,
    kColorOption,
};

int Run(const ParsedOptions& options, const CommandContext& context)
{
    const auto count = options.Value("-n");
    // Without -n exactly one anecdote is shown; a given count is read by the same rule as the
    // setting.
    const std::int32_t shown = count ? ReadSettingInteger("-n", *count) : 1;
    const auto seedText = options.Value("--seed");
    // A fixed --seed repeats the same choice on every run; otherwise each run draws a new seed
    // from the performance counter.
    const std::uint32_t seed = seedText ? ReadUint32("--seed", *seedText) : PerformanceCounterSeed();
    const std::filesystem::path folder = DataFolder(options, context);
    const OutputFormat format = ChooseOutput(options, context);

    // The lambda captures random, folder and shown by reference.
    Random random(seed);
    return RunIntoView(context, format,
                       [&](ReportView& view) { ShowRandomAnecdotes(view, folder, shown, random); });
}

} // namespace

const Command kAnecdotesCommand{"anecdotes", "random anecdotes from anecs.dat", kOptions, Run};

} // namespace hohmodar::cli
