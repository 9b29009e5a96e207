// The SQL export of the full-size source beside its floor: one plain read of the source and one
// plain write of as many bytes as the statement file holds.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "anecdotes/sql_export.h"
#include "floor_ratio.h"
#include "plain_read.h"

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
        hohmodar::ExportSql(view, kData, kOut / "anec.sql", [&](int n) { last = n; });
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
        hohmodar::ExportSql(view, kData, kOut / "new.sql", nullptr);
    }
}
BENCHMARK(ExportToNewFile)->Unit(benchmark::kMillisecond)->UseRealTime();

void ExportFloor(benchmark::State& state)
{
    if (!Ready(state))
        return;
    hohmodar::ReportView view;
    hohmodar::ExportSql(view, kData, kOut / "anec.sql", nullptr);
    const std::string statements(std::filesystem::file_size(kOut / "anec.sql"), 'x');
    for (auto _ : state) {
        const std::string source = PlainRead(kData / "anecs2.dat");
        benchmark::DoNotOptimize(source.data());
        // A new file each time: rewriting one in place makes ext4 flush the old blocks first.
        std::filesystem::remove(kOut / "floor.sql");
        if (std::FILE* file = std::fopen((kOut / "floor.sql").string().c_str(), "wb")) {
            std::fwrite(statements.data(), 1, statements.size(), file);
            std::fclose(file);
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(std::filesystem::file_size(kData / "anecs2.dat")));
}
BENCHMARK(ExportFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return RunWithFloorRatios(argc, argv, {{"Export", "ExportFloor", 2.0}, {"ExportToNewFile", "ExportFloor", 2.0}});
}
