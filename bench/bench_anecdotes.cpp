// The anecdote command on the full-size collection: for the usual setting of one anecdote, and for
// a setting that fills the view. What a user waits for is the whole process: bench/peers.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "anecdotes/random_anecdotes.h"
#include "core/exceptions.h"

namespace {

const std::filesystem::path kData = HOHMODAR_BENCH_DATA_DIR;

bool Ready(benchmark::State& state)
{
    if (std::filesystem::exists(kData / "anecs.dat"))
        return true;
    state.SkipWithError("no anecs.dat: run gen_data (bench/run-all does) first");
    return false;
}


void OneAnecdote(benchmark::State& state)
{
    if (!Ready(state))
        return;
    hohmodar::ReportView view;
    hohmodar::Random random(1);
    for (auto _ : state)
        hohmodar::ShowRandomAnecdotes(view, hohmodar::FileLookup(kData), 1, random);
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
            hohmodar::ShowRandomAnecdotes(view, hohmodar::FileLookup(kData), 2147483647, random);
        } catch (const hohmodar::ELineInsertionError&) {
        }
        lines = view.Runs().size() / 2;
    }
    state.counters["anecdotes"] = static_cast<double>(lines);
}
BENCHMARK(ViewFilled)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
