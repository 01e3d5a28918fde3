// The paired runner and the bench programs' bank and memory helpers.
#include "BenchSupport.h"
#include "bank/BankBuilder.h"
#include "data/Database.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextLayout>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <cstdio>
#include <fstream>
#include <unistd.h>

namespace benchsupport {

void require(bool done)
{
    if (!done)
        qFatal("a bench's setting up was refused by the bank");
}


namespace {

QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

int overTarget = 0;
int figuresTaken = 0;
int failedRuns = 0;
// Set in the environment of a run started by lastLineOfRun or runShown: it
// tells its parent of a failed verdict by exiting kSomeOver.
constexpr const char* kRunOfABench = "TARVENOR_BENCH_RUN";
constexpr int kSomeOver = 3;
std::vector<QString> leftForSummary;
std::vector<std::function<void()>> stepsAtSummary;

void countFigures(int taken, int over)
{
    figuresTaken += taken;
    overTarget += over;
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Wall time, and the processor time the process spent (user and system):
// on a busy machine the wall time also counts the turns other processes
// had, the processor time does not (nor the waits for the disk).
double timedMs(const Side& side, std::vector<double>& cpu)
{
    side.prepare();
    const double cpuStart = cpuMs();
    const double wallStart = wallMs();
    const auto start = std::chrono::steady_clock::now();
    side.run();
    const auto end = std::chrono::steady_clock::now();
    cpu.push_back(cpuMs() - cpuStart);
    const double started = side.started && side.started() > 0 ? side.started() : wallStart;
    const double ended = side.ended ? side.ended() - started : -1;
    side.finish();
    return side.ended ? ended : std::chrono::duration<double, std::milli>(end - start).count();
}

double statusMB(const char* key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = key;
    while (std::getline(status, line))
        if (line.rfind(prefix, 0) == 0)
            return std::stod(line.substr(prefix.size())) / 1024.0;
    return -1;
}

void failedElsewhere(const QStringList& arguments, int status)
{
    std::printf("\nthe run with %s failed (status %d)\n", qPrintable(arguments.join(QLatin1Char(' '))), status);
    ++failedRuns;
}

// Runs this program again as a run of the bench, to its end or `timeoutMs`
// (-1: no end), and counts what its exit status says: a failed verdict, or
// a run that failed. True where it ended as a run of the bench ends.
bool runOfTheBench(QProcess& run, const QStringList& arguments, int timeoutMs)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kRunOfABench), QStringLiteral("1"));
    run.setProcessEnvironment(environment);
    std::fflush(stdout);
    run.start(QCoreApplication::applicationFilePath(), arguments);
    const bool ended = run.waitForFinished(timeoutMs);
    const int status = ended && run.exitStatus() == QProcess::NormalExit ? run.exitCode() : -1;
    if (status == kSomeOver)
        countFigures(1, 1);
    else if (status != 0)
        failedElsewhere(arguments, status);
    return status == 0 || status == kSomeOver;
}

} // namespace

QStringList lastLineOfRun(const QStringList& arguments, int timeoutMs)
{
    QProcess run;
    if (!runOfTheBench(run, arguments, timeoutMs))
        return {};
    QStringList lines = QString::fromLocal8Bit(run.readAllStandardOutput()).trimmed().split(QLatin1Char('\n'));
    const QString last = lines.takeLast();
    for (const QString& line : lines)
        std::printf("%s\n", qPrintable(line));
    return last.split(QLatin1Char(' '));
}

void runShown(const QStringList& arguments)
{
    QProcess run;
    run.setProcessChannelMode(QProcess::ForwardedChannels);
    runOfTheBench(run, arguments, -1);
}

void countTaken(int figures)
{
    countFigures(figures, 0);
}

const char* verdict(bool held, const char* heldWord, const char* failedWord)
{
    countFigures(1, held ? 0 : 1);
    return held ? heldWord : failedWord;
}

const char* growthVerdict(long smallKb, long largeKb, long slackKb)
{
    // A figure not taken (its run failed) is no sign of a flat job.
    if (smallKb < 0 || largeKb < 0)
        return verdict(false, "flat", "NOT MEASURED");
    return verdict(largeKb <= smallKb + slackKb, "flat", "GROWS WITH THE PAGES");
}

QString syntheticBank(int questions, int chapters)
{
    const QString path = folder().filePath(QStringLiteral("bank-%1-%2.rsd").arg(questions).arg(chapters));
    if (!QFile::exists(path)) {
        std::string error;
        if (!bank::writeSyntheticBank(path.toStdString(), questions, chapters, &error))
            std::fprintf(stderr, "cannot write bank: %s\n", error.c_str());
    }
    return path;
}

QString copyOf(const QString& bank, const QString& tag)
{
    const QString path = folder().filePath(QFileInfo(bank).completeBaseName() + QLatin1Char('-') + tag + QStringLiteral(".rsd"));
    QFile::remove(path);
    QFile::copy(bank, path);
    // On disk before it is used: else the first write's sync carries the
    // whole copy with it, and the side that writes first pays for it.
    QFile copy(path);
    if (copy.open(QIODevice::ReadWrite))
        ::fsync(copy.handle());
    return path;
}

void installBank(const QString& file)
{
    const QString target = data::bankPath();
    QDir().mkpath(QFileInfo(target).path());
    QFile::remove(target);
    QFile::copy(file, target);
}

void printHeading(const char* title)
{
    std::printf("\n%s (load average %.2f; warm = median of at least %d alternated pairs)\n%-44s %10s %10s %7s | %10s "
                "%10s %7s | %17s | %7s\n",
                title, loadAverage(), kWarmPairs, "", "cold ours", "cold base", "ratio", "warm ours", "warm base", "ratio",
                "cpu cold/warm", "target");
    std::fflush(stdout);
}

bool measure(const Pair& pair)
{
    std::vector<double> ours, base, oursCpu, baseCpu;
    const bool paired = static_cast<bool>(pair.baseline.run);
    const int cold = std::max(pair.coldPairs, 1);
    // An even number of warm pairs leaves each side first as often.
    const int pairs = cold + (std::max(pair.iterations - cold, kWarmPairs) + 1) / 2 * 2;
    for (int i = 0; i < pairs; ++i) {
        const bool baseFirst = paired && i % 2 == 1;
        if (baseFirst)
            base.push_back(timedMs(pair.baseline, baseCpu));
        ours.push_back(timedMs(pair.ours, oursCpu));
        if (paired && !baseFirst)
            base.push_back(timedMs(pair.baseline, baseCpu));
    }
    const auto first = [cold](const std::vector<double>& v) {
        return std::vector<double>(v.begin(), v.begin() + std::min<size_t>(cold, v.size()));
    };
    // One run alone (a slow one) is both its cold and its warm figure.
    const auto rest = [cold](const std::vector<double>& v) {
        return v.size() <= static_cast<size_t>(cold) ? v : std::vector<double>(v.begin() + cold, v.end());
    };
    const double coldOurs = median(first(ours));
    const double warmOurs = median(rest(ours));
    const double coldBase = paired ? median(first(base)) : 0;
    const double warmBase = paired ? median(rest(base)) : 0;
    bool ok = pair.absoluteTargetMs <= 0 || std::max(coldOurs, warmOurs) <= pair.absoluteTargetMs;
    if (paired) {
        const double coldRatio = coldOurs / coldBase;
        const double warmRatio = warmOurs / warmBase;
        ok = ok && (pair.ratioTarget <= 0 || std::max(coldRatio, warmRatio) <= pair.ratioTarget);
        std::printf("%-44s %8.2fms %8.2fms %6.2fx | %8.2fms %8.2fms %6.2fx | ", pair.name.c_str(), coldOurs, coldBase,
                    coldRatio, warmOurs, warmBase, warmRatio);
    } else {
        std::printf("%-44s %8.2fms %10s %7s | %8.2fms %10s %7s | ", pair.name.c_str(), coldOurs, "", "", warmOurs, "",
                    "");
    }
    if (paired)
        std::printf("cpu %5.2fx/%5.2fx | ", median(first(oursCpu)) / median(first(baseCpu)),
                    median(rest(oursCpu)) / median(rest(baseCpu)));
    else
        std::printf("cpu %6.2fms | ", median(rest(oursCpu)));
    if (pair.ratioTarget > 0)
        std::printf("%5.2fx ", pair.ratioTarget);
    if (pair.absoluteTargetMs > 0)
        std::printf("%5.0fms ", pair.absoluteTargetMs);
    if (pair.ratioTarget > 0 || pair.absoluteTargetMs > 0)
        std::printf("%s", verdict(ok));
    else
        countTaken(1);
    if (cold > 1)
        std::printf("  (%zu runs, cold = median of the first %d)\n", ours.size(), cold);
    else
        std::printf("  (%zu runs)\n", ours.size());
    std::fflush(stdout);
    return ok;
}

void summary()
{
    if (figuresTaken == 0)
        std::printf("\nno bench ran (load average %.2f)\n", loadAverage());
    else if (failedRuns > 0)
        // A run that failed gave no verdict at all: its figures held nothing.
        std::printf("\nsome runs FAILED%s (load average %.2f)\n",
                    overTarget == 0 ? "" : ", and some figures OVER their target", loadAverage());
    else
        std::printf("\n%s (load average %.2f)\n",
                    overTarget == 0 ? "every figure within its target" : "some figures OVER their target", loadAverage());
    leave(figuresTaken == 0 || failedRuns > 0 ? 1 : 0);
}

void leave(int status)
{
    if (status == 0 && overTarget > 0 && qEnvironmentVariableIsSet(kRunOfABench))
        status = kSomeOver;
    std::fflush(stdout);
    std::fflush(stderr);
    // The generated banks go first: _Exit runs no destructor that would
    // remove them.
    folder().remove();
    for (const auto& step : stepsAtSummary)
        step();
    for (const QString& path : leftForSummary)
        QDir(path).removeRecursively();
    std::_Exit(status);
}

void removeAtSummary(const QString& folder) { leftForSummary.push_back(folder); }
void atSummary(std::function<void()> step) { stepsAtSummary.push_back(std::move(step)); }

double wallMs()
{
    using namespace std::chrono;
    return duration<double, std::milli>(system_clock::now().time_since_epoch()).count();
}

double residentMB() { return statusMB("VmRSS:"); }
double loadAverage()
{
    double one = -1;
    std::ifstream("/proc/loadavg") >> one;
    return one;
}
double peakResidentMB() { return statusMB("VmHWM:"); }

void printMemory(const char* what, double limitMB)
{
    const double now = residentMB();
    std::printf("%-44s %8.1f MB resident, %.1f MB at peak", what, now, peakResidentMB());
    if (limitMB > 0)
        std::printf("  (limit %.0f MB) %s", limitMB, verdict(now <= limitMB));
    std::printf("\n");
    std::fflush(stdout);
}

long peakKb(const std::function<void()>& work)
{
    std::ofstream("/proc/self/clear_refs") << "5";   // the peak starts again from here
    const double before = residentMB();
    work();
    return std::lround((peakResidentMB() - before) * 1024);
}

QStringList wrapPlain(const QString& text, const QFont& font, QPaintDevice* device, double width)
{
    QTextLayout layout(text, font, device);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return lines;
}

} // namespace benchsupport
