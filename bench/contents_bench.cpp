// The contents window's start-up on a bank of 50,000 questions in 20
// chapters (chapter list, last session, statistics, high score, skin, window
// mode) against the plain SQLite statements it needs plus the same window
// built over an empty bank. Target: at most twice the baseline.
#include "BenchSupport.h"
#include "bank/BankBuilder.h"
#include "contents/MenuBar1.h"
#include "contents/frmContents.h"
#include "data/Database.h"
#include "platform/testing/Fakes.h"
#include "platform/testing/Headless.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <sqlite3.h>

namespace {

constexpr int kQuestions = 50000;
constexpr int kChapters = 20;

// Range 0: the last session was on one chapter; range 1: on the whole bank.
QString lastChapter(int range) { return range == 0 ? QStringLiteral("Chapter 7") : QStringLiteral("All"); }

// A bank with some history: a tenth of the questions answered, a third of
// those wrongly, a high score on the last session's chapter.
QString preparedBank(int questions, int range)
{
    const QString path = benchsupport::syntheticBank(questions, kChapters);
    const QString prepared = path + QStringLiteral(".%1.prepared").arg(range);
    if (!QFile::exists(prepared)) {
        QFile::copy(path, prepared);
        data::Database db(prepared);
        db.Connect();
        db.SQLExecute(QStringLiteral("UPDATE Questions SET Remember = 'X' WHERE ID % 10 = 0"));
        db.SQLExecute(QStringLiteral("UPDATE Questions SET X = 'X', Elephant = 'X' WHERE ID % 30 = 0"));
        db.SQLExecute(QStringLiteral("UPDATE Settings1 SET Chapter = ?, Score = '72', skin = 'Quillmoor 2'"),
                      {lastChapter(range)});
        db.SQLExecute(QStringLiteral("UPDATE Chapters SET Line = '85' WHERE Chapter = 'Chapter 7'"));
    }
    return prepared;
}

using benchsupport::installBank;

void openAndCloseContents()
{
    frmContents& w = plat::instance<frmContents>();
    if (qEnvironmentVariableIsSet("TARVENOR_BENCH_SHOW"))
        std::fprintf(stderr, "%s\n", qPrintable(w.staCount().Text().replace(QChar(13), QChar(' '))));
    benchmark::DoNotOptimize(w.staCount().Text());
    w.Close();
}

void dropClosedWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void BM_ContentsStartUp(benchmark::State& state)
{
    installBank(preparedBank(kQuestions, int(state.range(0))));
    for (auto _ : state) {
        openAndCloseContents();
        state.PauseTiming();
        dropClosedWindows();
        state.ResumeTiming();
    }
}

// --- the baseline -------------------------------------------------------------

class Plain {
public:
    explicit Plain(const QString& path) { sqlite3_open(path.toUtf8().constData(), &db_); }
    ~Plain() { sqlite3_close(db_); }
    // Runs a statement to its end, reading every column as text.
    long long run(const char* sql, const QString& key = QString())
    {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr);
        const QByteArray k = key.toUtf8();
        if (!key.isNull())
            sqlite3_bind_text(stmt, 1, k.constData(), k.size(), SQLITE_TRANSIENT);
        long long last = 0;
        const int cols = sqlite3_column_count(stmt);
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            for (int c = 0; c < cols; ++c)
                benchmark::DoNotOptimize(sqlite3_column_text(stmt, c));
            last = sqlite3_column_int64(stmt, 0);
        }
        sqlite3_finalize(stmt);
        return last;
    }

private:
    sqlite3* db_ = nullptr;
};

void plainStartUpQueries(Plain& db, const QString& key, bool all)
{
    db.run("select ID, Chapter, Line from Chapters");
    db.run("SELECT Correct, Incorrect, Score, Count, Total, Chapter, balloon, Date1, Time1, skin, First, User "
           "FROM Settings1");
    db.run("SELECT COUNT(*) FROM Questions");
    if (all) {
        db.run("SELECT Question FROM Questions WHERE UPPER(X) = 'X'");
        db.run("SELECT COUNT(*) FROM Questions WHERE UPPER(Remember) = 'R'");
        db.run("SELECT COUNT(*) FROM Questions WHERE UPPER(Remember) = 'X'");
    } else {
        db.run("SELECT COUNT(*) FROM Questions WHERE UPPER(Chapter) = UPPER(?)", key);
        db.run("SELECT Question FROM Questions WHERE UPPER(X) = 'X' AND UPPER(Chapter) = UPPER(?)", key);
        db.run("SELECT COUNT(*) FROM Questions WHERE UPPER(Remember) = 'R' AND UPPER(Chapter) = UPPER(?)", key);
        db.run("SELECT COUNT(*) FROM Questions WHERE UPPER(Remember) = 'X' AND UPPER(Chapter) = UPPER(?)", key);
    }
    db.run("SELECT * FROM Chapters WHERE UPPER(Chapter) = UPPER(?)", key);
    db.run("select * from Recall");
}

void BM_ContentsBaseline(benchmark::State& state)
{
    const int range = int(state.range(0));
    Plain big(preparedBank(kQuestions, range));
    installBank(benchsupport::syntheticBank(0, 1));
    for (auto _ : state) {
        plainStartUpQueries(big, lastChapter(range), range == 1);
        openAndCloseContents();
        state.PauseTiming();
        dropClosedWindows();
        state.ResumeTiming();
    }
}

// The two halves of the baseline, for the record.
void BM_PlainQueriesOnly(benchmark::State& state)
{
    const int range = int(state.range(0));
    Plain big(preparedBank(kQuestions, range));
    for (auto _ : state)
        plainStartUpQueries(big, lastChapter(range), range == 1);
}

void BM_EmptyBankWindowOnly(benchmark::State& state)
{
    installBank(benchsupport::syntheticBank(0, 1));
    for (auto _ : state) {
        openAndCloseContents();
        state.PauseTiming();
        dropClosedWindows();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_PlainQueriesOnly)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EmptyBankWindowOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ContentsStartUp)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ContentsBaseline)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    plat::testing::HeadlessHome home;
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    plat::testing::installFakes();
    contents::installMenuBar1();
    return benchsupport::runWithRatios(argc, argv, {{"BM_ContentsStartUp/0", "BM_ContentsBaseline/0", 2.0},
                                                    {"BM_ContentsStartUp/1", "BM_ContentsBaseline/1", 2.0}});
}
