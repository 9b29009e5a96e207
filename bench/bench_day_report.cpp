// The day report over the six full-size event files. What a user waits for is the whole process:
// bench/peers.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/regional_settings.h"
#include "core/report_view.h"
#include "events/day_report.h"
#include "events/event_report.h"
#include "profile/ini_file.h"

namespace {

const std::filesystem::path kData = HOHMODAR_BENCH_DATA_DIR;

bool Ready(benchmark::State& state)
{
    for (const hohmodar::EventFile& file : hohmodar::EventFiles()) {
        if (!std::filesystem::exists(kData / file.fileName)) {
            state.SkipWithError("no full-size event files: run gen_data (bench/run-all does) first");
            return false;
        }
    }
    return true;
}

std::int64_t EventBytes()
{
    std::int64_t bytes = 0;
    for (const hohmodar::EventFile& file : hohmodar::EventFiles())
        bytes += static_cast<std::int64_t>(std::filesystem::file_size(kData / file.fileName));
    return bytes;
}

// 8 March: a day on which every file has entries.
const hohmodar::LocalDateTime kAt{{2008, 3, 8}, 12, 0, 0, 0};

void DayReport(benchmark::State& state)
{
    if (!Ready(state))
        return;
    const hohmodar::FixedClock clock(kAt);
    const hohmodar::RegionalSettings settings = hohmodar::RussianRegionalSettings();
    hohmodar::ReportView view;
    for (auto _ : state) {
        hohmodar::ShowDayReport(view, hohmodar::FileLookup(kData), clock, settings);
        benchmark::DoNotOptimize(view.Length());
    }
    state.counters["lines"] = static_cast<double>(view.Lines().size());
    state.SetBytesProcessed(state.iterations() * EventBytes());
}
BENCHMARK(DayReport)->Unit(benchmark::kMillisecond)->UseRealTime();

// As the window runs it: the system clock, read for the date line, each section and each rule key.
void DayReportSystemClock(benchmark::State& state)
{
    if (!Ready(state))
        return;
    const hohmodar::SystemClock clock;
    const hohmodar::RegionalSettings settings = hohmodar::RussianRegionalSettings();
    hohmodar::ReportView view;
    for (auto _ : state) {
        hohmodar::ShowDayReport(view, hohmodar::FileLookup(kData), clock, settings);
        benchmark::DoNotOptimize(view.Length());
    }
}
BENCHMARK(DayReportSystemClock)->Unit(benchmark::kMillisecond)->UseRealTime();



} // namespace

BENCHMARK_MAIN();
