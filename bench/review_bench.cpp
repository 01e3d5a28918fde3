// Review mode over a chapter of 5,000 questions: a rebuild of the review text
// ("Don't Number": the walk over the drill set, every entry composed, queued
// for speech and shown, the set put back, the text painted and checked
// against the program's dictionary) against the same rows' texts
// concatenated straight from a plain SQLite select (target 2x); cold, the
// first review of the run with its window opened, beside warm rebuilds.
#include "BenchSupport.h"
#include "contents/MenuBar1.h"
#include "contents/frmContents.h"
#include "data/Database.h"
#include "drill/frmMain.h"
#include "platform/Files.h"
#include "platform/Services.h"
#include "platform/SpeechQueue.h"
#include "platform/SpellKit.h"
#include "platform/testing/Fakes.h"
#include "review/frmRead.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextEdit>
#include <cstdio>
#include <sqlite3.h>

namespace {

constexpr int kQuestions = 5000;

QString chapterBank() { return benchsupport::syntheticBank(kQuestions, 1); }

frmMain& drillOnChapter()
{
    static bool opened = false;
    if (!opened) {
        benchsupport::installBank(chapterBank());
        frmContents& c = plat::instance<frmContents>();
        c.txtK().setText(QStringLiteral("Chapter 1"));
        c.txtChapter().setText(QStringLiteral("Chapter 1"));
        opened = true;
    }
    return frmMainWindow();
}

frmRead& reviewWindow()
{
    if (!plat::ifOpen<frmRead>())
        drillOnChapter().cmdReview1().Push();
    return plat::instance<frmRead>();
}

// The review text painted as the user sees it, its paragraphs in view
// checked for spelling (which waits until they are on show). Only the text
// area is drawn: the rest of the window is the same whatever the chapter.
void shownPage(frmRead& r) { benchmark::DoNotOptimize(r.txtRead().edit()->viewport()->grab()); }

// The recording voice keeps every entry: it is emptied between rounds.
void forgetSpeech()
{
    plat::Speak(QStringLiteral(" "), true);
    plat::testing::installFakes();
}

void BM_ReviewRebuild(benchmark::State& state)
{
    frmRead& r = reviewWindow();
    for (auto _ : state) {
        r.cmdNo().Push();
        shownPage(r);
        state.PauseTiming();
        forgetSpeech();
        state.ResumeTiming();
    }
    state.counters["questions"] = kQuestions;
}

QString plainConcatenate(sqlite3* db)
{
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT Question, A, B, C, D, Answer, Teach FROM Questions WHERE UPPER(Chapter) = UPPER(?)",
                       -1, &stmt, nullptr);
    sqlite3_bind_text(stmt, 1, "Chapter 1", -1, SQLITE_STATIC);
    QString text;
    while (sqlite3_step(stmt) == SQLITE_ROW)
        for (int c = 0; c < 7; ++c)
            text += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, c)),
                                      sqlite3_column_bytes(stmt, c));
    sqlite3_finalize(stmt);
    return text;
}

// Cold: the first review of the run, the window opened by the drill
// window's Review button and its text built, against a first plain select
// on a new connection.
void BM_ReviewOpenCold(benchmark::State& state)
{
    drillOnChapter();
    for (auto _ : state)
        shownPage(reviewWindow());
}

void BM_PlainSelectCold(benchmark::State& state)
{
    for (auto _ : state) {
        sqlite3* db = nullptr;
        sqlite3_open(chapterBank().toUtf8().constData(), &db);
        benchmark::DoNotOptimize(plainConcatenate(db));
        sqlite3_close(db);
    }
}

void BM_PlainSelectConcatenate(benchmark::State& state)
{
    sqlite3* db = nullptr;
    sqlite3_open(chapterBank().toUtf8().constData(), &db);
    for (auto _ : state)
        benchmark::DoNotOptimize(plainConcatenate(db));
    sqlite3_close(db);
}

// The review text is checked against the program's own dictionary, which
// the splash window prepares in the program.
void prepareDictionary()
{
    const QString folder = plat::files::childOf(plat::files::applicationFolder(), QStringLiteral("base dictionary"));
    if (folder.isEmpty() || !plat::spellKit().prepare(folder, QStringLiteral("MagicSpeller SCOWL-6 base dict"), 5))
        std::fprintf(stderr, "no base dictionary: the review is checked against none\n");
}

} // namespace

BENCHMARK(BM_ReviewOpenCold)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainSelectCold)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainSelectConcatenate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReviewRebuild)->Unit(benchmark::kMillisecond);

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
    prepareDictionary();
    contents::installMenuBar1();
    return benchsupport::runWithRatios(argc, argv, {{"BM_ReviewOpenCold/iterations:1", "BM_PlainSelectCold/iterations:1", 2.0},
                                                    {"BM_ReviewRebuild", "BM_PlainSelectConcatenate", 2.0}});
}
