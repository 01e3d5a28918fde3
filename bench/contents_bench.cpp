// The contents window on generated banks in 20 chapters, each figure paired
// in one run with its plain baseline:
// - start-up at 50,000 (the last session on a chapter, then on "All") against
//   the plain SQLite reads it needs plus a bare Qt window (a button, a line
//   edit, a list of the chapters) shown and painted (target 1.5x);
// - a click on a chapter in the chapter list, pressed on the display as the
//   mouse presses, from the press to the window's last paint, at 1,000,
//   10,000 and 50,000 (target 30 ms); the cold figure is the first click in
//   a window just opened; beside the plain reads of the same figures;
// - "Reset Stats" on the whole bank at 50,000, to the window's last paint,
//   against one plain UPDATE of the same rows (target 2x).
// Every window figure ends with the window's last paint (none for 0.4 s
// after it), on a virtual X display where Xvfb is installed, else offscreen,
// which the first line says.
#include "BenchSupport.h"
#include "PlainBank.h"
#include "WindowBench.h"
#include "contents/frmContents.h"
#include "data/ContentsQueries.h"
#include "drill/frmMain.h"

#include <QCoreApplication>
#include <cstdio>

using namespace benchsupport;

namespace {

const QString kChapter7 = QStringLiteral("Chapter 7");
const QString kAll = QStringLiteral("All");

// Opens the contents window as the program does at start and waits for its
// last paint.
frmContents& openContents()
{
    PaintLog paints;
    paints.watchNamed(QString::fromLatin1(frmContents::kClassName));
    frmContents& w = plat::instance<frmContents>();
    paints.settle();
    return w;
}

void closeContents()
{
    if (auto* w = plat::ifOpen<frmContents>())
        w->Close();
    if (auto* w = plat::ifOpen<frmMain>())
        w->Close();
    dropClosedWindows();
}

QStringList chapterNames()
{
    QStringList chapters;
    for (int i = 1; i <= kChapters; ++i)
        chapters << QStringLiteral("Chapter %1").arg(i);
    return chapters;
}

void startUp(const QString& last)
{
    const QString big = preparedBank(50000, last);
    PlainBank plain(big);
    measure({"contents start-up, 50000, last " + last.toStdString(),
             untilPainted(
                 [](PaintLog& paints) {
                     paints.watchNamed(QString::fromLatin1(frmContents::kClassName));
                     keep(plat::instance<frmContents>().staCount().Text());
                     return 0.0;
                 },
                 [big] { linkBank(big); }, closeContents),
             untilPainted(
                 [&plain, last](PaintLog& paints) {
                     plain.startUp(last);
                     showBareWindow(paints, 1280, 778, chapterNames());
                     return 0.0;
                 },
                 [] {}, closeFloor),
             1.5});
}

// A chapter clicked in the list as the user clicks it, from the press to the
// window's last paint; the first click in a window just opened is the cold
// figure.
void chapterClick(int questions)
{
    const QString bank = preparedBank(questions, kChapter7);
    linkBank(bank);
    frmContents& w = openContents();
    makeActive(&w);
    PlainBank plain(bank);
    int row = 0;
    measure({"chapter click, " + std::to_string(questions),
             untilPainted([&](PaintLog& paints) {
                 paints.watch(&w);
                 return clickRow(w.List1(), row = (row + 1) % kChapters);
             }),
             {[&] { plain.statistics(w.List1().List(row)); }},
             0, 30});
    closeContents();
}

// The statistics of the whole bank alone (what "All" and "Load All
// Chapters" gather), through the data layer against the plain reads.
void wholeBankStatistics()
{
    const QString bank = preparedBank(50000, kAll);
    auto db = std::make_shared<data::Database>(bank);
    benchsupport::require(db->ConnectBank());
    PlainBank plain(bank);
    measure({"whole-bank statistics, 50000",
             {[&db] { keep(QString::number(data::chapterStatistics(db, kAll, true)->questions)); }},
             {[&plain] { plain.statistics(kAll); }}});
}

void resetStats()
{
    const QString prepared = preparedBank(50000, kAll);
    QString bank;
    PlainBank* plain = nullptr;
    measure({"Reset Stats, whole bank, 50000",
             untilPainted(
                 [](PaintLog& paints) {
                     frmContents& w = plat::instance<frmContents>();
                     paints.watch(&w);
                     w.push(QStringLiteral("cmdReset"));
                     return 0.0;
                 },
                 [&] {
                     linkBank(bank = copyOf(prepared, QStringLiteral("reset")));
                     openContents();
                 },
                 closeContents),
             {[&] { plain->exec("UPDATE Questions SET X = '', Remember = 'R'"); },
              [&] { plain = new PlainBank(bank = copyOf(prepared, QStringLiteral("plainreset"))); },
              [&] { delete plain; }},
             2.0});
}

} // namespace

int main(int argc, char** argv)
{
    std::printf("%s\n", startHeadless(argc, argv, true).c_str());
    // Qt's first window, fonts and pictures are paid here, untimed, on both
    // sides, so that each cold figure below is the bank's (whole_program.sh
    // times a start from nothing).
    linkBank(preparedBank(100, kAll));
    openContents();
    closeContents();
    bareWindow(1280, 778, {});

    printHeading("the contents window against plain SQLite (+ a bare Qt window)");
    startUp(kChapter7);
    startUp(kAll);
    for (int n : {1000, 10000, 50000})
        chapterClick(n);
    wholeBankStatistics();
    resetStats();
    printMemory("bench process");
    summary();
}
