#pragma once
// A console reporter that, after the usual table, prints each command's time beside its floor as a
// ratio with the goal, so a run shows at once whether the command is within reach of the floor.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

struct FloorComparison {
    std::string command; // benchmark names as registered
    std::string floor;
    double goal;         // the ratio the command should stay within
};

class FloorRatioReporter : public benchmark::ConsoleReporter {
public:
    explicit FloorRatioReporter(std::vector<FloorComparison> comparisons) : comparisons_(std::move(comparisons)) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        // With --benchmark_repetitions the median speaks for the benchmark; on a busy machine it is
        // steadier than any single run.
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            const std::string& name = run.run_name.function_name;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (median || (run.run_type == Run::RT_Iteration && !fromMedian_.contains(name))) {
                seconds_[name] = run.GetAdjustedRealTime() * Factor(run.time_unit);
                if (median)
                    fromMedian_.insert(name);
            }
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const FloorComparison& c : comparisons_) {
            const auto command = seconds_.find(c.command);
            const auto floor = seconds_.find(c.floor);
            if (command == seconds_.end() || floor == seconds_.end() || floor->second <= 0)
                continue;
            const double ratio = command->second / floor->second;
            std::printf("%s: %.3f ms, floor %.3f ms, ratio %.2f (goal %.1f) %s\n", c.command.c_str(),
                        command->second * 1e3, floor->second * 1e3, ratio, c.goal,
                        ratio <= c.goal ? "within" : "OVER");
        }
    }

private:
    static double Factor(benchmark::TimeUnit unit)
    {
        switch (unit) {
        case benchmark::kNanosecond: return 1e-9;
        case benchmark::kMicrosecond: return 1e-6;
        case benchmark::kMillisecond: return 1e-3;
        default: return 1;
        }
    }

    std::vector<FloorComparison> comparisons_;
    std::map<std::string, double> seconds_;
    std::set<std::string> fromMedian_;
};

// The main of a benchmark program that compares commands with their floors.
inline int RunWithFloorRatios(int argc, char** argv, std::vector<FloorComparison> comparisons)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    FloorRatioReporter reporter(std::move(comparisons));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
