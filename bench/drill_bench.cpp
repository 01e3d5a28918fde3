// The drill window on a bank of 50,000 questions in 20 chapters:
// - opening it on the whole bank ("All": construction, start-up and the
//   first question shown) against the plain SQLite select of the same rows
//   plus the same window built over an empty chapter (target 3x);
// - a graded answer ("Bypass Answer Button": the choice graded, confirmed
//   and its position marked) against a plain SQLite UPDATE with its commit
//   (target 1.2x); the plain row writes an answer stands for, committed one
//   by one and together, are timed too, for the record (a commit waits for
//   the disk, so these times vary from run to run);
// - the resident memory with the whole bank open, printed (under 150 MB).
#include "BenchSupport.h"
#include "contents/MenuBar1.h"
#include "contents/frmContents.h"
#include "data/Database.h"
#include "drill/frmMain.h"
#include "platform/Controls.h"
#include "platform/testing/Fakes.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <fstream>
#include <sqlite3.h>
#include <string>

namespace {

constexpr int kQuestions = 50000;
constexpr int kChapters = 20;

const char* const kWholeBank =
    "select ID, Question, Answer, QNUM, A, B, C, D, Chapter, Picture, Call, E, picbox, X, Memo, FF, Elephant, "
    "Snoop, Photo, D_Strip1, Video, Teach, Remember, XX from Questions";

QString bigBank() { return benchsupport::syntheticBank(kQuestions, kChapters); }
QString emptyBank() { return benchsupport::syntheticBank(0, 1); }

// Puts a bank where the program looks for it, in the answer mode given.
void installBank(const QString& file, const char* mode = "Use Answer Button")
{
    const QString target = data::bankPath();
    QDir().mkpath(QFileInfo(target).path());
    QFile::remove(target);
    QFile::copy(file, target);
    data::Database db(target);
    db.Connect();
    db.SQLExecute(QStringLiteral("UPDATE Settings1 SET state = ?"), {QString::fromLatin1(mode)});
}

// The contents window's hand-off, as "Load All Chapters" leaves it.
void handOff(const QString& key)
{
    frmContents& c = plat::instance<frmContents>();
    c.txtK().setText(key);
    c.txtChapter().setText(key);
    c.txtLastScore().setText(QString());
}

void dropClosedWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void closeDrill()
{
    if (frmMain* w = plat::ifOpen<frmMain>())
        w->Close();
    dropClosedWindows();
}

long residentKilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

long rssWithAllOpen = -1;

void BM_DrillOpenAll(benchmark::State& state)
{
    installBank(bigBank());
    handOff(QStringLiteral("All"));
    for (auto _ : state) {
        frmMain& w = frmMainWindow();
        benchmark::DoNotOptimize(w.txtQuestion().Text());
        state.PauseTiming();
        rssWithAllOpen = std::max(rssWithAllOpen, residentKilobytes());
        closeDrill();
        state.ResumeTiming();
    }
    state.counters["questions"] = kQuestions;
}

// --- the baseline: the plain select of the same rows, then the window over
// an empty chapter (a bank without questions).

class Plain {
public:
    explicit Plain(const QString& path) { sqlite3_open(path.toUtf8().constData(), &db_); }
    ~Plain() { sqlite3_close(db_); }
    long long selectAll()
    {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db_, kWholeBank, -1, &stmt, nullptr);
        const int cols = sqlite3_column_count(stmt);
        long long bytes = 0;
        while (sqlite3_step(stmt) == SQLITE_ROW)
            for (int c = 0; c < cols; ++c) {
                benchmark::DoNotOptimize(sqlite3_column_text(stmt, c));
                bytes += sqlite3_column_bytes(stmt, c);
            }
        sqlite3_finalize(stmt);
        return bytes;
    }
    sqlite3_int64 lastRowid(const char* table)
    {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db_, (std::string("SELECT max(rowid) FROM ") + table).c_str(), -1, &s, nullptr);
        sqlite3_step(s);
        const sqlite3_int64 v = sqlite3_column_int64(s, 0);
        sqlite3_finalize(s);
        return v;
    }
    // One UPDATE of a row, committed as it runs (autocommit).
    void update(const char* sql, const char* a, const char* b, sqlite3_int64 rowid)
    {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr);
        int i = 1;
        sqlite3_bind_text(stmt, i++, a, -1, SQLITE_STATIC);
        if (b)
            sqlite3_bind_text(stmt, i++, b, -1, SQLITE_STATIC);
        sqlite3_bind_int64(stmt, i, rowid);
        sqlite3_step(stmt);
        sqlite3_finalize(stmt);
    }

    void exec(const char* sql) { sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }

private:
    sqlite3* db_ = nullptr;
};

void BM_DrillOpenBaseline(benchmark::State& state)
{
    Plain big(bigBank());
    installBank(emptyBank());
    handOff(QStringLiteral("Chapter 1"));
    for (auto _ : state) {
        benchmark::DoNotOptimize(big.selectAll());
        frmMain& w = frmMainWindow();
        benchmark::DoNotOptimize(w.txtQuestion().Text());
        state.PauseTiming();
        closeDrill();
        state.ResumeTiming();
    }
}

void BM_PlainSelectOnly(benchmark::State& state)
{
    Plain big(bigBank());
    for (auto _ : state)
        benchmark::DoNotOptimize(big.selectAll());
}

void BM_EmptyChapterWindowOnly(benchmark::State& state)
{
    installBank(emptyBank());
    handOff(QStringLiteral("Chapter 1"));
    for (auto _ : state) {
        frmMainWindow();
        state.PauseTiming();
        closeDrill();
        state.ResumeTiming();
    }
}

// --- a graded answer -----------------------------------------------------------

void BM_GradedAnswer(benchmark::State& state)
{
    installBank(bigBank(), "Bypass Answer Button");
    handOff(QStringLiteral("All"));
    frmMain& w = frmMainWindow();
    w.cmdNext().Push();
    w.cmdNext().Push();
    auto& a = w.optA();
    auto& b = w.optB();
    bool flip = false;
    for (auto _ : state) {
        // Choosing the other option each time grades it anew.
        (flip = !flip) ? a.setValue(true) : b.setValue(true);
    }
    benchmark::DoNotOptimize(w.txtSA().Text());
    closeDrill();
}

void BM_PlainUpdateCommit(benchmark::State& state)
{
    Plain big(bigBank());
    const sqlite3_int64 row = big.lastRowid("Questions") / 2;
    bool flip = false;
    for (auto _ : state)
        big.update("UPDATE Questions SET Snoop = ?, Remember = ? WHERE rowid = ?", (flip = !flip) ? "A" : "B", "X", row);
}

// The row writes an answer stands for: its verdict, its choice, its mark.
void BM_PlainAnswerWrites(benchmark::State& state)
{
    Plain big(bigBank());
    const sqlite3_int64 row = big.lastRowid("Questions") / 2;
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        big.update("UPDATE Questions SET X = ? WHERE rowid = ?", flip ? "X" : "", nullptr, row);
        big.update("UPDATE Questions SET Snoop = ?, Remember = ? WHERE rowid = ?", flip ? "A" : "B", "X", row);
        big.update("UPDATE Mark SET XX = ? WHERE rowid = ?", "X", nullptr, 3);
    }
}

// The same row writes committed together, as the drill window commits them.
void BM_PlainAnswerOneCommit(benchmark::State& state)
{
    Plain big(bigBank());
    const sqlite3_int64 row = big.lastRowid("Questions") / 2;
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        big.exec("BEGIN");
        big.update("UPDATE Questions SET X = ? WHERE rowid = ?", flip ? "X" : "", nullptr, row);
        big.update("UPDATE Questions SET Snoop = ?, Remember = ? WHERE rowid = ?", flip ? "A" : "B", "X", row);
        big.update("UPDATE Mark SET XX = ? WHERE rowid = ?", "X", nullptr, 3);
        big.exec("COMMIT");
    }
}

} // namespace

BENCHMARK(BM_PlainSelectOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EmptyChapterWindowOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrillOpenAll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrillOpenBaseline)->Unit(benchmark::kMillisecond);
// Commits wait for the disk: the median of several runs is compared.
BENCHMARK(BM_GradedAnswer)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_PlainUpdateCommit)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_PlainAnswerWrites)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainAnswerOneCommit)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_DOCUMENTS_DIR");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    plat::testing::installFakes();
    contents::installMenuBar1();
    installBank(bigBank());
    const int rc = benchsupport::runWithRatios(argc, argv,
                                               {{"BM_DrillOpenAll", "BM_DrillOpenBaseline", 3.0},
                                                {"BM_GradedAnswer/repeats:7_median", "BM_PlainUpdateCommit/repeats:7_median", 1.2}});
    if (rssWithAllOpen > 0)
        std::printf("%-48s %7.1f MB  (limit 150 MB)\n", "resident memory, whole bank open",
                    double(rssWithAllOpen) / 1024.0);
    return rc;
}
