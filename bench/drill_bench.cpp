// The drill window on generated banks in 20 chapters, each figure paired in
// one run with its plain baseline:
// - "Load All Chapters" pushed in the active contents window to the drill
//   window's last paint on the whole bank (none for 0.4 s after it, its
//   stopwatch aside), against the plain select of the bank plus an empty
//   window of the same size shown and painted to its last (target 1.5x);
// - "Load Chapter" on one chapter of 2,500 questions, and the resident
//   memory of the process once it is open, before any whole-bank drill has
//   grown the heap (whole_program.sh measures the program's own against the
//   75 MB limit);
// - the chapter popup switching to another chapter;
// - an answer in the default mode "Use Answer Button" (an option chosen,
//   then Answer: the verdict and the choice written to the question's row,
//   the position marked) against the same three row writes in plain SQLite,
//   committed as the drill window commits them.
// On a virtual X display where Xvfb is installed, else offscreen, which the
// first line says.
#include "BenchSupport.h"
#include "PlainBank.h"
#include "WindowBench.h"
#include "contents/frmContents.h"
#include "drill/frmMain.h"
#include "platform/Controls.h"

#include <QCoreApplication>
#include <cstdio>

using namespace benchsupport;

namespace {

constexpr int kQuestions = 50000;
const QString kAll = QStringLiteral("All");
const char* const kWholeBank =
    "select ID, Question, Answer, QNUM, A, B, C, D, Chapter, Picture, Call, E, picbox, X, Memo, FF, Elephant, "
    "Snoop, Photo, D_Strip1, Video, Teach, Remember, XX from Questions";

frmContents& contents()
{
    frmContents& w = plat::instance<frmContents>();
    w.Show();
    paintNow(w);
    return w;
}

void closeAll()
{
    if (auto* w = plat::ifOpen<frmMain>())
        w->Close();
    if (auto* w = plat::ifOpen<frmContents>())
        w->Close();
    dropClosedWindows();
}

frmMain& paintedDrill()
{
    frmMain& w = frmMainWindow();
    paintNow(w);
    return w;
}

// Load All pushed in the active contents window, to the drill window's last
// paint (its stopwatch aside); the floor's empty window likewise.
void loadAll()
{
    const QString big = preparedBank(kQuestions, kAll);
    PlainBank plain(big);
    measure({"Load All to the drill window painted, 50000",
             untilPainted(
                 [](PaintLog& paints) {
                     paints.watchNamed(QString::fromLatin1(frmMain::kClassName));
                     paints.ignore(kStopwatch);
                     plat::instance<frmContents>().push(QStringLiteral("cmdLoadAll"));
                     keep(frmMainWindow().txtQuestion().Text());
                     return 0.0;
                 },
                 [big] {
                     linkBank(big);
                     makeActive(&contents());
                 },
                 closeAll),
             untilPainted(
                 [&plain](PaintLog& paints) {
                     keep(plain.run(kWholeBank));
                     showEmptyWindow(paints, frmMain::kDesignWidth, frmMain::kDesignHeight);
                     return 0.0;
                 },
                 [] {}, closeFloor),
             1.5});
}

// Opening one chapter, then its memory, in a process that has not yet held
// the whole bank.
void loadChapter()
{
    const QString big = preparedBank(kQuestions, QStringLiteral("Chapter 7"));
    PlainBank plain(big);
    bool first = true;
    measure({"Load Chapter (2500 of 50000), painted",
             {[] {
                  frmContents& c = contents();
                  c.List1().setListIndex(6);
                  c.push(QStringLiteral("cmdLoadChapter"));
                  keep(paintedDrill().txtQuestion().Text());
              },
              [big] {
                  linkBank(big);
                  contents();
              },
              [&first] {
                  if (first)
                      printMemory("drill on one chapter of 2500");
                  first = false;
                  closeAll();
              }},
             {[&plain] { keep(plain.run("SELECT * FROM Questions WHERE UPPER(Chapter) = UPPER(?)", QStringLiteral("Chapter 7"))); }},
             0});
}

void chapterPopup()
{
    const QString big = preparedBank(kQuestions, QStringLiteral("Chapter 7"));
    linkBank(big);
    contents().push(QStringLiteral("cmdLoadChapter"));
    frmMain& w = paintedDrill();
    auto& popup = w.cmb1();
    PlainBank plain(big);
    int row = 0;
    measure({"chapter popup switch, 50000",
             {[&] {
                 row = row % kChapters + 1;   // row 0 is the heading
                 popup.setListIndex(row);
                 paintNow(w);
             }},
             {[&] {
                 keep(plain.number("SELECT COUNT(*) FROM Questions"));
                 keep(plain.run("SELECT * FROM Questions WHERE UPPER(Chapter) = UPPER(?)", popup.List(row)));
             }},
             0});
    closeAll();
}

void answer()
{
    const QString bank = copyOf(preparedBank(kQuestions, kAll), QStringLiteral("answers"));
    linkBank(bank);
    contents().push(QStringLiteral("cmdLoadAll"));
    frmMain& w = paintedDrill();
    w.push(QStringLiteral("cmdNext"));
    PlainBank plain(bank);
    const long long row = plain.number("SELECT max(rowid) FROM Questions") / 2;
    auto& a = w.optA();
    auto& b = w.optB();
    bool flip = false;
    measure({"answer, \"Use Answer Button\", 50000",
             {[&] {
                 (flip = !flip) ? a.setValue(true) : b.setValue(true);
                 w.push(QStringLiteral("cmdAnswer2"));
             }},
             {[&] {
                 plain.exec("BEGIN");
                 plain.update("UPDATE Questions SET X = ?, Elephant = ?, E = ? WHERE rowid = ?", {"X", "X", "X"}, row);
                 plain.update("UPDATE Questions SET Snoop = ?, Remember = ? WHERE rowid = ?", {flip ? "A" : "B", "X"}, row);
                 plain.exec("COMMIT");
                 plain.update("UPDATE Mark SET XX = ? WHERE rowid = ?", {"X"}, 3);
             }},
             0, 0, 21});
    closeAll();
}

} // namespace

int main(int argc, char** argv)
{
    std::printf("%s\n", startHeadless(argc, argv, true).c_str());
    // Qt's first windows, fonts and pictures are paid here, untimed, on both
    // sides, so that each cold figure below is the bank's.
    linkBank(preparedBank(100, kAll));
    contents().push(QStringLiteral("cmdLoadAll"));
    paintedDrill();
    closeAll();
    emptyWindow(frmMain::kDesignWidth, frmMain::kDesignHeight);

    printHeading("the drill window against plain SQLite (+ an empty Qt window)");
    loadChapter();
    loadAll();
    chapterPopup();
    answer();
    printMemory("bench process, after the whole bank");
    summary();
}
