// The anecdote command on the full-size collection beside its floor, one plain read of the
// collection: for the usual setting of one anecdote, and for a setting that fills the view.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "anecdotes/random_anecdotes.h"
#include "core/exceptions.h"
#include "floor_ratio.h"
#include "plain_read.h"

namespace {

const std::filesystem::path kData = HOHMODAR_BENCH_DATA_DIR;

bool Ready(benchmark::State& state)
{
    if (std::filesystem::exists(kData / "anecs.dat"))
        return true;
    state.SkipWithError("no anecs.dat: run gen_data (bench/run-all does) first");
    return false;
}

void AnecdotesFloor(benchmark::State& state)
{
    if (!Ready(state))
        return;
    const std::filesystem::path path = kData / "anecs.dat";
    for (auto _ : state) {
        const std::string bytes = PlainRead(path);
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(AnecdotesFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

void OneAnecdote(benchmark::State& state)
{
    if (!Ready(state))
        return;
    hohmodar::ReportView view;
    hohmodar::Random random(1);
    for (auto _ : state)
        hohmodar::ShowRandomAnecdotes(view, kData, 1, random);
}
BENCHMARK(OneAnecdote)->Unit(benchmark::kMillisecond)->UseRealTime();

// As many anecdotes as the view takes: the command ends with the view's insertion error.
void ViewFilled(benchmark::State& state)
{
    if (!Ready(state))
        return;
    hohmodar::ReportView view;
    hohmodar::Random random(1);
    std::size_t lines = 0;
    for (auto _ : state) {
        try {
            hohmodar::ShowRandomAnecdotes(view, kData, 2147483647, random);
        } catch (const hohmodar::ELineInsertionError&) {
        }
        lines = view.Runs().size() / 2;
    }
    state.counters["anecdotes"] = static_cast<double>(lines);
}
BENCHMARK(ViewFilled)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return RunWithFloorRatios(argc, argv, {{"OneAnecdote", "AnecdotesFloor", 1.5}, {"ViewFilled", "AnecdotesFloor", 3.0}});
}
