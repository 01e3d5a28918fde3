#pragma once
// What the bench programs share: generated banks, the paired runner that
// times our code and its plain baseline in one run, and resident memory.
#include <QFont>
#include <QString>
#include <QStringList>
#include <benchmark/benchmark.h>
#include <functional>
#include <string>
#include <vector>

namespace benchsupport {

// A step of a bench's own setting up (a connection, a statement) that must
// succeed: a refusal ends the run with a failure rather than timing nothing.
void require(bool done);

// A generated bank in a temporary folder, made once per size.
QString syntheticBank(int questions, int chapters);
// A fresh copy of a bank file, written out to the disk, for a measurement
// that writes to it.
QString copyOf(const QString& bank, const QString& tag);
// Copies a bank file to where the program looks for its bank.
void installBank(const QString& file);

// One side of a measurement: `prepare` and `finish` run untimed around the
// timed `run` (opening a bank copy, closing a window). With `ended`, the
// figure ends when it says (a window's last paint, in wall-clock ms since the
// epoch, as wallMs gives it) rather than when `run` returns; with `started`
// it starts when that says (a click's press) rather than when `run` is called.
struct Side {
    std::function<void()> run;
    std::function<void()> prepare = [] {};
    std::function<void()> finish = [] {};
    std::function<double()> ended = nullptr;
    // With `started`, from when it says (0: when `run` was called).
    std::function<double()> started = nullptr;
};

// Our code against its baseline. The two sides alternate, so both see the
// same machine: the first pair (ours first) gives the cold figures, and the
// warm ones are the medians of the pairs after it, whose order swaps from one
// pair to the next. Where each of several first runs is cold (a skin's first
// choice reads its pictures), the cold figures are the medians of the first
// `coldPairs`, whose order swaps too. `ratioTarget` bounds ours / baseline
// and `absoluteTargetMs` our time, cold and warm alike (0: no bound); a
// baseline without `run` is not timed.
constexpr int kWarmPairs = 9;
struct Pair {
    std::string name;
    Side ours;
    Side baseline;
    double ratioTarget = 0;
    double absoluteTargetMs = 0;
    int iterations = 1 + kWarmPairs;   // pairs, never fewer than that
    int coldPairs = 1;
};

// Runs and prints one pair; false when it went over its target.
bool measure(const Pair& pair);
// The one way a bench gives a verdict: the word to print beside a figure,
// `heldWord` where it held its target and `failedWord` where it did not,
// the figure and its verdict counted for the closing line.
const char* verdict(bool held, const char* heldWord = "ok", const char* failedWord = "OVER");
// The verdict on the memory a job adds, taken for a small job and a large
// one: "flat" where the large one adds at most `slackKb` more, else it grows
// with the pages.
const char* growthVerdict(long smallKb, long largeKb, long slackKb);
// Prints the table heading (with the machine's load average: the figures
// are only as quiet as it).
void printHeading(const char* title);
// The one way every bench program ends, its table printed: the closing line
// (every figure within its target, or some OVER: every verdict counted,
// those of its runs in processes of their own included, with the load
// average), its folders removed, and the process gone without tearing down
// its windows, application object and fakes (their order of destruction is
// no business of the bench's). It exits 0 once some figure was taken, and 1
// when nothing ran (a filter that matched no bench) or a run it started
// failed.
[[noreturn]] void summary();
// A run of the bench in a process of its own (a memory figure) ends here,
// its line printed, the same way but for the closing line. Where the run
// was started by lastLineOfRun or runShown and gave a failed verdict, a
// status of 0 becomes the one that tells its parent so.
[[noreturn]] void leave(int status);
// Figures taken that carry no verdict of their own (benchmarks run), for the
// closing line: some figure was taken.
void countTaken(int figures);
// Runs this program again with `arguments` (a run that ends in leave()),
// prints the lines it printed but the last and gives the words of that one;
// none, counted as failed, where it did not end as a run of the bench ends.
// A failed verdict it gave counts here as one.
QStringList lastLineOfRun(const QStringList& arguments, int timeoutMs);
// Runs this program again with `arguments`, a whole run of the bench (in
// another locale) shown as it prints; counted as lastLineOfRun counts.
void runShown(const QStringList& arguments);
// A folder of the bench's own (a headless HOME, say) that summary() removes
// too: the process ends without running the destructor that would.
void removeAtSummary(const QString& folder);
// Something else summary() does before the process ends (a display stopped).
void atSummary(std::function<void()> step);

// Wall-clock time in ms since the epoch.
double wallMs();

// The process's resident memory now and at its peak, in MB.
double residentMB();
// The one-minute load average of the machine, as /proc/loadavg gives it.
double loadAverage();
double peakResidentMB();
void printMemory(const char* what, double limitMB = 0);
// The peak resident memory that `work` adds, in KB (the peak is reset first).
long peakKb(const std::function<void()>& work);

// A plain baseline's line breaking: `text` in `font` on `device`, at word
// boundaries (or anywhere) within `width` points, as bare Qt lays it out.
QStringList wrapPlain(const QString& text, const QFont& font, QPaintDevice* device, double width = 468);

// Evaluates without letting the compiler drop the work.
template <class T>
inline void keep(const T& value)
{
    asm volatile("" : : "g"(&value) : "memory");
}

// For the Google Benchmark programs (appearance_bench, review_bench): pairs
// of benchmarks whose ratio (ours / plain) is printed after they have run.
struct Ratio {
    std::string ours;
    std::string plain;
    double target;
};
// Runs the benchmarks and prints the ratios; summary() ends the program.
// Where none of them is a "Cold" one, `coldFirst` false says so.
void runWithRatios(int argc, char** argv, const std::vector<Ratio>& ratios, bool coldFirst = true);

} // namespace benchsupport
