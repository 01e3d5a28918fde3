// Ratios between Google Benchmark results, for the programs built on it.
#include "BenchSupport.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>

namespace benchsupport {

namespace {

// Each benchmark's repetitions in the order they ran, by function name and
// arguments ("BM_GlossaryOurs/0"): the iteration count and repetitions
// settings are left out of the key.
class CollectingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& r : runs) {
            std::string key = r.run_name.function_name;
            if (!r.run_name.args.empty())
                key += "/" + r.run_name.args;
            if (r.error_occurred)
                errors[key] = r.error_message;
            else if (r.run_type == Run::RT_Iteration)
                times[key].push_back(r.GetAdjustedRealTime());
        }
    }
    std::map<std::string, std::vector<double>> times;
    // A benchmark that gave up ("renumbering refused"): its ratio is no figure.
    std::map<std::string, std::string> errors;
};

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

bool given(int argc, char** argv, const char* flag)
{
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], flag, std::strlen(flag)) == 0)
            return true;
    return false;
}

} // namespace

void runWithRatios(int argc, char** argv, const std::vector<Ratio>& ratios, bool coldFirst)
{
    // Repetitions run in a random order across the benchmarks, so that ours
    // and the plain one alternate in time; a benchmark that must stay cold
    // has "Cold" in its name and says Repetitions(1) itself.
    std::vector<char*> args(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=" + std::to_string(kWarmPairs);
    std::string interleaving = "--benchmark_enable_random_interleaving=true";
    if (!given(argc, argv, "--benchmark_repetitions"))
        args.push_back(repetitions.data());
    if (!given(argc, argv, "--benchmark_enable_random_interleaving"))
        args.push_back(interleaving.data());
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    CollectingReporter reporter;
    size_t ran = 0;
    if (given(argc, argv, "--benchmark_filter") || !coldFirst) {
        ran = benchmark::RunSpecifiedBenchmarks(&reporter);
    } else {
        // The cold benchmarks run before anything has warmed what they use.
        ran = benchmark::RunSpecifiedBenchmarks(&reporter, "Cold");
        ran += benchmark::RunSpecifiedBenchmarks(&reporter, "-Cold");
    }
    std::printf("\nratios, ours / plain (load average %.2f; cold = first repetition of each, warm = median of all)\n"
                "%-40s %9s %9s %8s %5s\n",
                loadAverage(), "", "cold", "warm", "target", "runs");
    for (const auto& r : ratios) {
        auto e = reporter.errors.find(r.ours);
        if (e == reporter.errors.end())
            e = reporter.errors.find(r.plain);
        if (e != reporter.errors.end()) {
            std::printf("%-40s %s gave up (%s), not timed: %s\n", r.ours.c_str(), e->first.c_str(),
                        e->second.c_str(), verdict(false));
            continue;
        }
        auto a = reporter.times.find(r.ours);
        auto b = reporter.times.find(r.plain);
        if (a == reporter.times.end() || b == reporter.times.end() || b->second.front() <= 0) {
            std::printf("%-40s not run\n", r.ours.c_str());
            continue;
        }
        const double cold = a->second.front() / b->second.front();
        const double warm = median(a->second) / median(b->second);
        std::printf("%-40s %8.2fx %8.2fx %7.2fx %5zu %s\n", r.ours.c_str(), cold, warm, r.target,
                    std::min(a->second.size(), b->second.size()), verdict(std::max(cold, warm) <= r.target));
    }
    countTaken(static_cast<int>(ran));
    benchmark::Shutdown();
}

} // namespace benchsupport
