#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace scenario::bench {

/// As the compiler tells it, whatever the build type is called: a Release build whose flags lack -O keeps its
/// name, and its times are ten to fifteen times as long.
#ifdef __OPTIMIZE__
constexpr bool compiled_optimised = true;
#else
constexpr bool compiled_optimised = false;
#endif

/// Pairs of benchmark names: the one that is measured, then its yardstick.
using Ratios = std::vector<std::pair<std::string, std::string>>;

/// A benchmark program's `main`: the usual table, then the ratios of the best times in this run. Compiled
/// without optimisation, it refuses to run.
inline int run_and_compare(int argc, char** argv, const Ratios& ratios) {
    if (!compiled_optimised) {
        std::fprintf(stderr,
                     "%s: compiled without optimisation, so its times would mislead; build it with an -O "
                     "option, as a Release build has by default\n",
                     argv[0]);
        return 1;
    }
    struct Reporter : benchmark::ConsoleReporter {
        Reporter() : ConsoleReporter(OO_None) {}

        void ReportRuns(const std::vector<Run>& runs) override {
            ConsoleReporter::ReportRuns(runs);
            for (const Run& run : runs) {
                if (run.run_type != Run::RT_Iteration) continue;
                double& time = best.try_emplace(run.benchmark_name(), run.GetAdjustedCPUTime()).first->second;
                time = std::min(time, run.GetAdjustedCPUTime());
            }
        }

        std::map<std::string, double> best;
    } reporter;

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const auto& [measured, yardstick] : ratios) {
        if (!reporter.best.contains(measured) || !reporter.best.contains(yardstick)) continue;
        std::printf("%s takes %.2f times as long as %s\n", measured.c_str(),
                    reporter.best[measured] / reporter.best[yardstick], yardstick.c_str());
    }
    return 0;
}

}  // namespace scenario::bench
