// A bench's closing line counts every verdict printed above it: its own, and
// those of the runs it starts in processes of their own. Each case runs this
// test program again as a small bench that prints one verdict, held and then
// failed, and reads the line the bench ends on.
#include "BenchSupport.h"
#include "support/CaseName.h"

#include <QCoreApplication>
#include <QProcess>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

// Set in the environment of a process started as a bench; its steps are its
// arguments "--step=...".
constexpr const char* kAsBench = "TARVENOR_TEST_AS_BENCH";
const QString kBenchTest = QStringLiteral("--gtest_filter=BenchProcess.RunsItsSteps");

QStringList benchArguments(const QStringList& steps)
{
    QStringList arguments{kBenchTest};
    for (const QString& step : steps)
        arguments << QStringLiteral("--step=") + step;
    return arguments;
}

// Two benchmarks that time a little work, and one that gives up as a
// refused step does; each run only where a step asks for it.
void littleWork(benchmark::State& state)
{
    for (auto _ : state)
        for (int i = 0; i < 1000; ++i)
            benchmark::DoNotOptimize(i);
}
void BM_Floor(benchmark::State& state) { littleWork(state); }
void BM_Held(benchmark::State& state) { littleWork(state); }
void BM_GivesUp(benchmark::State& state)
{
    for (auto _ : state) {
        state.SkipWithError("refused");
        break;
    }
}
BENCHMARK(BM_Floor)->Iterations(1);
BENCHMARK(BM_Held)->Iterations(1);
BENCHMARK(BM_GivesUp)->Iterations(1);

// A figure that carries no verdict, so that the bench took one.
void untargetedFigure()
{
    benchsupport::Pair untargeted;
    untargeted.name = "a figure with no target";
    untargeted.ours.run = [] {};
    benchsupport::measure(untargeted);
}

// The ratio of `ours` to the floor, with a target any timing holds.
void ratio(const std::string& ours)
{
    std::string program = "bench";
    std::string filter = "--benchmark_filter=^(" + ours + "|BM_Floor)(/|$)";
    char* argv[] = {program.data(), filter.data()};
    benchsupport::runWithRatios(2, argv, {{ours, "BM_Floor", 1e6}}, false);
}

// One step of the bench: a figure with no target; the resident memory
// against a limit it holds ("within") or not ("over"); a run of its own
// ("run=" and its steps, comma-separated), as the benches start
// one for a cold figure or a second locale; the memory a job adds for more
// pages, at most the slack more ("pages-within") or beyond it
// ("pages-over"); a Google Benchmark ratio, its
// benchmark timed ("ratio-within") or given up ("ratio-over"); the end,
// through the closing line or without it, as a run of its own ends.
void runStep(const QString& step)
{
    if (step == QLatin1String("figure"))
        untargetedFigure();
    else if (step == QLatin1String("within"))
        benchsupport::printMemory("resident, limit far above", 1e6);
    else if (step == QLatin1String("over"))
        benchsupport::printMemory("resident, limit of 1 MB", 1);
    else if (step == QLatin1String("pages-within"))
        std::printf("18000 KB, then 20048 KB: %s\n", benchsupport::growthVerdict(18000, 20048, 2048));
    else if (step == QLatin1String("pages-over"))
        std::printf("18000 KB, then 20049 KB: %s\n", benchsupport::growthVerdict(18000, 20049, 2048));
    else if (step == QLatin1String("ratio-within"))
        ratio("BM_Held");
    else if (step == QLatin1String("ratio-over"))
        ratio("BM_GivesUp");
    else if (step.startsWith(QLatin1String("run=")))
        benchsupport::lastLineOfRun(benchArguments(step.section(QLatin1Char('='), 1).split(QLatin1Char(','))), 120000);
    else if (step == QLatin1String("summary"))
        benchsupport::summary();
    else if (step == QLatin1String("leave"))
        benchsupport::leave(0);
    else if (step == QLatin1String("fail"))
        benchsupport::leave(5);
    else if (step == QLatin1String("pages-unmeasured"))
        std::printf("18000 KB, then not measured: %s\n", benchsupport::growthVerdict(18000, -1, 2048));
    else
        qFatal("no such step: %s", qPrintable(step));
}

class BenchProcess : public ::testing::Test {
public:
    void TestBody() override
    {
        for (const QString& argument : QCoreApplication::arguments())
            if (argument.startsWith(QLatin1String("--step=")))
                runStep(argument.mid(7));
        FAIL() << "the bench did not end";
    }
};
[[maybe_unused]] const bool benchRegistered =
    qEnvironmentVariableIsSet(kAsBench)
    && ::testing::RegisterTest("BenchProcess", "RunsItsSteps", nullptr, nullptr, __FILE__, __LINE__,
                               [] { return new BenchProcess; });

struct Ran {
    int status = -1;
    QString lastLine;
};

Ran runBench(const QStringList& steps)
{
    QProcess bench;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kAsBench), QStringLiteral("1"));
    bench.setProcessEnvironment(env);
    bench.start(QCoreApplication::applicationFilePath(), benchArguments(steps));
    Ran ran;
    if (!bench.waitForFinished(240000) || bench.exitStatus() != QProcess::NormalExit)
        return ran;
    ran.status = bench.exitCode();
    ran.lastLine = QString::fromLocal8Bit(bench.readAllStandardOutput()).trimmed().split(QLatin1Char('\n')).last();
    return ran;
}

// Where a verdict is printed: `steps`, with "%" standing for the verdict
// step, "within" where it holds and "over" where it fails.
struct Printed {
    const char* name;
    QStringList steps;
};
void PrintTo(const Printed& p, std::ostream* os) { *os << p.name; }

const Printed kPrinted[] = {
    {"by the bench itself", {QStringLiteral("figure"), QStringLiteral("%"), QStringLiteral("summary")}},
    {"by a run of its own that ends without a closing line",
     {QStringLiteral("figure"), QStringLiteral("run=%,leave"), QStringLiteral("summary")}},
    {"by a whole second run with its own closing line",
     {QStringLiteral("figure"), QStringLiteral("run=figure,%,summary"), QStringLiteral("summary")}},
    {"by the memory a job adds for more pages",
     {QStringLiteral("figure"), QStringLiteral("pages-%"), QStringLiteral("summary")}},
    {"by a ratio whose benchmark gave up", {QStringLiteral("ratio-%"), QStringLiteral("summary")}},
};

QStringList withVerdict(QStringList steps, const char* verdict)
{
    for (QString& step : steps)
        step.replace(QLatin1Char('%'), QLatin1String(verdict));
    return steps;
}

class ClosingLine : public ::testing::TestWithParam<Printed> {};

TEST_P(ClosingLine, SaysOverWhereAnyVerdictFailed)
{
    const Ran held = runBench(withVerdict(GetParam().steps, "within"));
    EXPECT_EQ(held.status, 0);
    EXPECT_TRUE(held.lastLine.startsWith(QLatin1String("every figure within its target"))) << held.lastLine.toStdString();

    const Ran failed = runBench(withVerdict(GetParam().steps, "over"));
    EXPECT_EQ(failed.status, 0);
    EXPECT_TRUE(failed.lastLine.startsWith(QLatin1String("some figures OVER their target")))
        << failed.lastLine.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Verdicts, ClosingLine, ::testing::ValuesIn(kPrinted), testenv::CaseName{});

// A run of its own that failed gave no verdict: the closing line never says
// every figure held, nor does a memory figure that was not taken pass as flat.
TEST(ClosingLineAfterAFailedRun, SaysSo)
{
    const Ran failedRun = runBench({QStringLiteral("figure"), QStringLiteral("run=fail"), QStringLiteral("summary")});
    EXPECT_EQ(failedRun.status, 1);
    EXPECT_TRUE(failedRun.lastLine.startsWith(QLatin1String("some runs FAILED"))) << failedRun.lastLine.toStdString();

    const Ran unmeasured =
        runBench({QStringLiteral("figure"), QStringLiteral("pages-unmeasured"), QStringLiteral("summary")});
    EXPECT_TRUE(unmeasured.lastLine.startsWith(QLatin1String("some figures OVER their target")))
        << unmeasured.lastLine.toStdString();
}

} // namespace
