// Ratios between Google Benchmark results, for the programs built on it.
#include "BenchSupport.h"

#include <cstdio>
#include <map>

namespace benchsupport {

namespace {
class CollectingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& r : runs)
            if (!r.error_occurred)
                times[r.benchmark_name()] = r.GetAdjustedRealTime();
    }
    std::map<std::string, double> times;
};
} // namespace

int runWithRatios(int argc, char** argv, const std::vector<Ratio>& ratios)
{
    benchmark::Initialize(&argc, argv);
    CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n%-48s %10s %8s\n", "ratio (ours / plain)", "ratio", "target");
    for (const auto& r : ratios) {
        auto a = reporter.times.find(r.ours);
        auto b = reporter.times.find(r.plain);
        if (a == reporter.times.end() || b == reporter.times.end() || b->second <= 0)
            continue;
        const double ratio = a->second / b->second;
        std::printf("%-48s %9.2fx %7.2fx %s\n", r.ours.c_str(), ratio, r.target, ratio <= r.target ? "ok" : "OVER");
    }
    benchmark::Shutdown();
    return 0;
}

} // namespace benchsupport
