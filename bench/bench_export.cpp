// The SQL export of the full-size source, into a new statement file and over an old one. What a user
// waits for is the whole process: bench/peers.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "anecdotes/sql_export.h"

namespace {

const std::filesystem::path kData = HOHMODAR_BENCH_DATA_DIR;
const std::filesystem::path kOut = kData / "export-out";

bool Ready(benchmark::State& state)
{
    if (!std::filesystem::exists(kData / "anecs2.dat")) {
        state.SkipWithError("no anecs2.dat: run gen_data (bench/run-all does) first");
        return false;
    }
    std::filesystem::create_directories(kOut);
    return true;
}

void Export(benchmark::State& state)
{
    if (!Ready(state))
        return;
    hohmodar::ReportView view;
    int last = -1;
    for (auto _ : state) {
        hohmodar::ExportSql(view, hohmodar::FileLookup(kData), kOut / "anec.sql", [&](int n) { last = n; });
        benchmark::DoNotOptimize(last);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(std::filesystem::file_size(kData / "anecs2.dat")));
}
BENCHMARK(Export)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same into a folder without a statement file: what replacing the old file adds (ext4 starts
// writing the new file out when a rename replaces one) shows as the difference.
void ExportToNewFile(benchmark::State& state)
{
    if (!Ready(state))
        return;
    hohmodar::ReportView view;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove(kOut / "new.sql");
        state.ResumeTiming();
        hohmodar::ExportSql(view, hohmodar::FileLookup(kData), kOut / "new.sql", nullptr);
    }
}
BENCHMARK(ExportToNewFile)->Unit(benchmark::kMillisecond)->UseRealTime();


} // namespace

BENCHMARK_MAIN();
