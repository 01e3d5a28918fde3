// Review mode over a chapter of 5,000 questions: a rebuild of the review text
// ("Don't Number": the walk over the drill set, every entry composed, queued
// for speech and shown, the set put back, the text painted and checked
// against the program's dictionary) against the same rows' texts
// concatenated straight from a plain SQLite select (target 2x), the two
// alternating in one run; cold, the first review of the run with its window
// opened, beside the warm rebuilds.
#include "BenchSupport.h"
#include "WindowBench.h"
#include "contents/frmContents.h"
#include "drill/frmMain.h"
#include "platform/Files.h"
#include "platform/SpeechQueue.h"
#include "platform/Services.h"
#include "platform/SpellKit.h"
#include "platform/testing/Fakes.h"
#include "review/frmRead.h"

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

// The review text painted as the user sees it, its paragraphs in view
// checked for spelling (which waits until they are on show). Only the text
// area is drawn: the rest of the window is the same whatever the chapter.
void shownPage(frmRead& r) { benchsupport::keep(r.txtRead().edit()->viewport()->grab()); }

// The recording voice keeps every entry: it is emptied between rounds.
void forgetSpeech()
{
    plat::Speak(QStringLiteral(" "), true);
    plat::testing::installFakes();
}

// Ours: the first push opens the review window from the drill window's
// Review button (the cold figure); every later one rebuilds the text with
// "Don't Number". The recording voice is emptied after each.
void reviewRound()
{
    if (!plat::ifOpen<frmRead>())
        drillOnChapter().cmdReview1().Push();
    else
        plat::instance<frmRead>().cmdNo().Push();
    shownPage(plat::instance<frmRead>());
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

// The baseline: the same rows' texts concatenated from a plain select, its
// first run on a connection it opens then.
void plainReview()
{
    static sqlite3* db = nullptr;
    if (!db)
        sqlite3_open(chapterBank().toUtf8().constData(), &db);
    benchsupport::keep(plainConcatenate(db));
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

int main(int argc, char** argv)
{
    benchsupport::startHeadless(argc, argv);
    prepareDictionary();
    drillOnChapter();
    benchsupport::printHeading("review mode against plain SQLite");
    benchsupport::measure({"review of a 5000-question chapter (cold: window opened)",
                           {reviewRound, [] {}, forgetSpeech},
                           {plainReview},
                           2.0});
    benchsupport::summary();
}
