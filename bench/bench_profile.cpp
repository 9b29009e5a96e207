// The profile reader on full-size data: a fresh object's one string read from the anecdote
// collection, and one section listing of the largest event file at its size and at four times its
// size, which shows whether the listing stays linear.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "profile/ini_file.h"

namespace {

const std::filesystem::path kData = HOHMODAR_BENCH_DATA_DIR;
const std::filesystem::path kCollection = kData / "anecs.dat";
const std::filesystem::path kEvents = kData / "rus_birthdays.edt";
const std::filesystem::path kEvents4x = kData / "x4" / "rus_birthdays.edt";

bool Ready(benchmark::State& state, const std::filesystem::path& path)
{
    if (std::filesystem::exists(path))
        return true;
    state.SkipWithError(("no " + path.string() + ": run gen_data (bench/run-all does) first").c_str());
    return false;
}

void SetBytes(benchmark::State& state, const std::filesystem::path& path)
{
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(std::filesystem::file_size(path)));
}


void ReadStringFresh(benchmark::State& state)
{
    if (!Ready(state, kCollection))
        return;
    for (auto _ : state) {
        hohmodar::TIniFile collection(kCollection);
        benchmark::DoNotOptimize(collection.ReadString("data", "7847", ""));
    }
    SetBytes(state, kCollection);
}

void Listing(benchmark::State& state, const std::filesystem::path& path)
{
    if (!Ready(state, path))
        return;
    std::size_t lines = 0;
    for (auto _ : state) {
        hohmodar::TIniFile events(path);
        const auto values = events.ReadSectionValues("Extended");
        lines = values.size();
        benchmark::DoNotOptimize(values.data());
    }
    state.counters["lines"] = static_cast<double>(lines);
    SetBytes(state, path);
}

void ListingFresh(benchmark::State& state) { Listing(state, kEvents); }
void ListingFresh4x(benchmark::State& state) { Listing(state, kEvents4x); }

BENCHMARK(ReadStringFresh)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(ListingFresh)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(ListingFresh4x)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
