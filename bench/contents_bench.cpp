// The contents window on generated banks in 20 chapters, each figure paired
// in one run with its plain baseline:
// - start-up at 50,000 (the last session on a chapter, then on "All") against
//   the plain SQLite reads it needs plus the same window over an empty bank;
// - a click on a chapter in the chapter list, statistics and high score
//   shown and the window painted, at 1,000, 10,000 and 50,000 (target 30 ms),
//   beside the plain reads of the same figures;
// - "Reset Stats" on the whole bank at 50,000 against one plain UPDATE of
//   the same rows (target 2x).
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

frmContents& openContents()
{
    frmContents& w = plat::instance<frmContents>();
    paintNow(w);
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

void startUp(const QString& last)
{
    const QString big = preparedBank(50000, last);
    const QString empty = syntheticBank(0, 1);
    PlainBank plain(big);
    measure({"contents start-up, 50000, last " + last.toStdString(),
             {[] { keep(openContents().staCount().Text()); }, [big] { linkBank(big); }, closeContents},
             {[&plain, last] {
                  plain.startUp(last);
                  keep(openContents().staCount().Text());
              },
              [empty] { linkBank(empty); }, closeContents},
             2.0});
}

void chapterClick(int questions)
{
    const QString bank = preparedBank(questions, kChapter7);
    linkBank(bank);
    frmContents& w = openContents();
    PlainBank plain(bank);
    int row = 0;
    measure({"chapter click, " + std::to_string(questions),
             {[&] {
                 w.List1().setListIndex(row = (row + 1) % kChapters);
                 paintNow(w);
             }},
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
    db->ConnectBank();
    PlainBank plain(bank);
    measure({"whole-bank statistics, 50000",
             {[&db] { keep(QString::number(data::chapterStatistics(db, kAll, true).questions)); }},
             {[&plain] { plain.statistics(kAll); }}});
}

void resetStats()
{
    const QString prepared = preparedBank(50000, kAll);
    QString bank;
    PlainBank* plain = nullptr;
    measure({"Reset Stats, whole bank, 50000",
             {[] { plat::instance<frmContents>().push(QStringLiteral("cmdReset")); },
              [&] {
                  linkBank(bank = copyOf(prepared, QStringLiteral("reset")));
                  openContents();
              },
              closeContents},
             {[&] { plain->exec("UPDATE Questions SET X = '', Remember = 'R'"); },
              [&] { plain = new PlainBank(bank = copyOf(prepared, QStringLiteral("plainreset"))); },
              [&] { delete plain; }},
             2.0, 0, 5, 20});
}

} // namespace

int main(int argc, char** argv)
{
    startHeadless(argc, argv);
    // Qt's first window, fonts and pictures are paid here, untimed, so that
    // each cold figure below is the bank's.
    linkBank(preparedBank(100, kAll));
    openContents();
    closeContents();

    printHeading("the contents window against plain SQLite (+ the same window over an empty bank)");
    startUp(kChapter7);
    startUp(kAll);
    for (int n : {1000, 10000, 50000})
        chapterClick(n);
    wholeBankStatistics();
    resetStats();
    printMemory("bench process");
    summary();
}
