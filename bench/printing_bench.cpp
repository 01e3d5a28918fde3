// Printing the glossary of 5,000 terms to a PDF file through the printing
// center (its select, its page frame and the page layer) against the same
// lines drawn with a bare QPainter on a QPdfWriter after a plain SQLite
// select. Cold: the window (or the plain connection) opened inside the
// timing; warm: already open. Target: at most 1.5 times the baseline. The
// peak memory of a job is printed for 1,000 and 5,000 terms: it must stay
// flat, since pages are streamed and not held.
#include "BenchSupport.h"
#include "WindowBench.h"
#include "contents/MenuBar1.h"
#include "contents/frmContents.h"
#include "data/Database.h"
#include "data/PrintQueries.h"
#include "drill/frmMain.h"
#include "platform/Graphics.h"
#include "platform/Printing.h"
#include "platform/testing/Fakes.h"
#include "platform/testing/Headless.h"
#include "printing/frmBuild.h"

#include <QApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <cstdio>
#include <sqlite3.h>

namespace {

QTemporaryDir& outDir()
{
    // Created on first use and kept until the process exits. Every job, ours or plain, writes over
    // the same out.pdf inside it.
    static QTemporaryDir dir;
    return dir;
}
QString outPdf() { return outDir().filePath(QStringLiteral("out.pdf")); }

// A bank whose glossary holds `terms` terms of one or two lines each.
QString glossaryBank(int terms)
{
    // Derived from the 10-question bank with a ".terms<N>" suffix, for example ".terms5000". It is
    // built only when missing, so later runs reuse the file.
    const QString path = benchsupport::syntheticBank(10, 1) + QStringLiteral(".terms%1").arg(terms);
    if (!QFile::exists(path)) {
        QFile::copy(benchsupport::syntheticBank(10, 1), path);
        data::Database db(path);
        benchsupport::require(db.Connect());
        benchsupport::require(db.SQLExecute(QStringLiteral("DELETE FROM Terms")));
        // The inserts share one transaction, so thousands of rows are committed once rather than
        // one by one.
        benchsupport::require(db.SQLExecute(QStringLiteral("BEGIN")));
        for (int i = 0; i < terms; ++i) {
            // Every third term (i = 0, 3, 6, ...) gets the long definition, which wraps onto a
            // second line.
            const QString def = QStringLiteral("What the term %1 means on the fireground, in words of our own").arg(i) +
                                (i % 3 == 0 ? QStringLiteral(", with a second clause that makes it wrap onto a line "
                                                             "of its own when printed at ten points.")
                                            : QStringLiteral("."));
            // Names are zero-padded to five digits, for example "Term 00042". Ordering by terms as
            // text then follows the numbers.
            benchsupport::require(db.SQLExecute(QStringLiteral("INSERT INTO Terms (terms, def, chapter) VALUES (?, ?, 'Chapter 1')"),
                          {QStringLiteral("Term %1").arg(i, 5, 10, QLatin1Char('0')), def}));
        }
        benchsupport::require(db.SQLExecute(QStringLiteral("COMMIT")));
    }
    return path;
}

// Installed as the printer service in main, so each job the printing center starts draws into
// outPdf.
class PdfPrinter : public plat::PrinterService {
public:
    std::unique_ptr<plat::Graphics> openPrinter() override { return plat::printToPdf(outPdf()); }
};

void dropClosedWindows()
{
    // Posted deferred deletes are delivered so that closed windows are destroyed before the next
    // round reopens them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

frmBuild& printingCenter()
{
    plat::instance<frmContents>();
    frmMainWindow();
    return plat::instance<frmBuild>();
}

// Cold runs open the printing center anew: its connection, its settings.
void closePrintingCenter()
{
    // Only a window that is open is closed. Otherwise only the event flush happens.
    if (frmBuild* w = plat::ifOpen<frmBuild>())
        w->Close();
    dropClosedWindows();
}

void closeAll()
{
    plat::closeAllWindows();
    dropClosedWindows();
}

void BM_GlossaryOurs(benchmark::State& state)
{
    // Here range(0) == 0 means cold. Cold rounds close the printing center untimed, so the next
    // printingCenter call reopens it inside the timing.
    const bool cold = state.range(0) == 0;
    benchsupport::installBank(glossaryBank(5000));
    closeAll();
    // Opened before the loop, so the first warm round does not pay for the opening.
    printingCenter();
    int pages = 0;
    for (auto _ : state) {
        frmBuild& w = printingCenter();
        w.cmdGlossary().Push();
        state.PauseTiming();
        // Read untimed after each push. The last round's page count becomes the "pages" counter.
        pages = w.txtP().Text().toInt();
        if (cold)
            closePrintingCenter();
        state.ResumeTiming();
    }
    state.counters["pages"] = pages;
    closeAll();
}

// --- the baseline: the same lines, a bare painter ------------------------------

class PlainGlossary {
public:
    // Uses the connection passed in, or opens its own when it is null and closes it at the end, so
    // cold runs time the opening.
    void print(const QString& bank, sqlite3* open = nullptr)
    {
        sqlite3* db = open;
        if (!db)
            sqlite3_open(bank.toUtf8().constData(), &db);
        QPdfWriter writer(outPdf());
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF()));
        QPainter p(&writer);
        // Scales the device so that one unit is 1/72 inch, which gives a Letter page 612 by 792
        // units. Font sizes are divided by the same factor to undo the scaling. For example, at
        // 1200 dpi the factor is about 16.7, and the 10-point body is set to about 0.6.
        const double scale = writer.logicalDpiY() / 72.0;
        p.scale(writer.logicalDpiX() / 72.0, scale);
        QFont body(plat::resolveFontFace(QStringLiteral("System")));
        body.setPointSizeF(10 / scale);
        body.setHintingPreference(QFont::PreferNoHinting);
        QFont title = body;
        title.setPointSizeF(15 / scale);
        const double lh = QFontMetricsF(body, &writer).lineSpacing();

        int page = 1;
        // Draws the title at the top and the footer and page number at y = 730, using the current
        // value of page.
        auto frame = [&] {
            p.setFont(title);
            p.drawText(QPointF(50, 20), QStringLiteral("Glossary"));
            p.setFont(body);
            p.drawText(QPointF(50, 730), QStringLiteral("Quillmoor Software"));
            p.drawText(QPointF(300, 730), QString::number(page));
        };
        frame();
        double y = 50;
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, "select ID, terms, def, chapter from Terms order by terms", -1, &stmt, nullptr);
        int n = 0;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            const QString item = QString::number(++n) + QStringLiteral(") ") +
                                 QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1))) +
                                 QStringLiteral("  -  ") +
                                 QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2)));
            const QStringList lines = benchsupport::wrapPlain(item, body, &writer);
            // Breaks the page when the item plus five spare lines would pass the 792-unit height,
            // or the item alone would pass 718, just above the footer. For example, with lh = 12,
            // a two-line item at y = 700 ends at 724, which is more than 718, so it starts a new
            // page at y = 50.
            if (y + lines.size() * lh + 5 * lh > 792 || y + lines.size() * lh > 718) {
                writer.newPage();
                ++page;
                y = 50;
                frame();
            }
            for (const QString& line : lines) {
                p.drawText(QPointF(50, y), line);
                y += lh;
            }
            // One blank line separates each term from the next.
            y += lh;
        }
        sqlite3_finalize(stmt);
        p.end();
        if (!open)
            sqlite3_close(db);
    }
};

void BM_GlossaryPlain(benchmark::State& state)
{
    // A cold run opens no warm connection, so print opens and closes its own in every round.
    const bool cold = state.range(0) == 0;
    const QString bank = glossaryBank(5000);
    sqlite3* warm = nullptr;
    if (!cold)
        sqlite3_open(bank.toUtf8().constData(), &warm);
    PlainGlossary plain;
    for (auto _ : state)
        plain.print(bank, warm);
    if (warm)
        sqlite3_close(warm);
}

// --- memory: the peak of one job, for two glossary sizes ------------------------


// In a process of its own (so no earlier run's heap hides the peak): the
// peak memory that one glossary job of `terms` terms adds, or with
// `rowsOnly` its select alone. Prints "<KB> <pages>".
[[noreturn]] void measureOnce(int terms, bool rowsOnly)
{
    // Runs in a child process. With rowsOnly only the glossary select into w.rs is measured, so
    // the parent can subtract it from the whole job. The page field is then 0.
    benchsupport::installBank(glossaryBank(terms));
    frmBuild& w = printingCenter();
    long kb = 0;
    if (rowsOnly)
        kb = benchsupport::peakKb([&] { w.rs = data::glossaryTerms(w.QZ7CD).set(); });
    else
        kb = benchsupport::peakKb([&] { w.cmdGlossary().Push(); });
    std::printf("%ld %d\n", kb, rowsOnly ? 0 : w.txtP().Text().toInt());
    // Ends the process here, so the child never reaches the benchmarks in main.
    benchsupport::leave(0);
}

struct Measured {
    // Stays at -1 when the child's last line does not hold exactly two fields.
    long kb = -1;
    int pages = 0;
};

Measured measureInChild(int terms, bool rowsOnly)
{
    // Reruns this program with "--memory=N" and either "rows" or "job", and reads the fields of
    // its last output line.
    const QStringList last = benchsupport::lastLineOfRun(
        {QStringLiteral("--memory=%1").arg(terms), rowsOnly ? QStringLiteral("rows") : QStringLiteral("job")}, 300000);
    Measured m;
    if (last.size() == 2) {
        m.kb = last[0].toLong();
        m.pages = last[1].toInt();
    }
    return m;
}

} // namespace

// Arg(0), the cold case, is limited to three iterations. Arg(1), the warm case, uses the library's
// own iteration count.
BENCHMARK(BM_GlossaryOurs)->Arg(0)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GlossaryPlain)->Arg(0)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GlossaryOurs)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GlossaryPlain)->Arg(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    benchsupport::startHeadless(argc, argv);
    plat::services().printer = std::make_unique<PdfPrinter>();
    // Child mode needs exactly two arguments. mid(9) skips the nine characters of "--memory=", so
    // "--memory=1000" gives 1000.
    if (argc == 3 && QByteArray(argv[1]).startsWith("--memory="))
        measureOnce(QByteArray(argv[1]).mid(9).toInt(), QByteArray(argv[2]) == "rows");
    // Cold (/0) and warm (/1) are each compared ours against plain, with 1.5 as the ratio.
    benchsupport::runWithRatios(argc, argv, {{"BM_GlossaryOurs/0", "BM_GlossaryPlain/0", 1.5},
                                             {"BM_GlossaryOurs/1", "BM_GlossaryPlain/1", 1.5}},
                                 false);
    const Measured small = measureInChild(1000, false), smallRows = measureInChild(1000, true);
    const Measured large = measureInChild(5000, false), largeRows = measureInChild(5000, true);
    // Subtracting the peak of the select alone leaves what page drawing adds. Comparing the two
    // sizes shows whether this grows with the page count.
    const long smallPages = small.kb - smallRows.kb;
    const long largePages = large.kb - largeRows.kb;
    std::printf("\npeak memory of one glossary job beyond its rows: %ld KB for %d pages (1,000 terms), "
                "%ld KB for %d pages (5,000 terms): %s\n",
                smallPages, small.pages, largePages, large.pages,
                benchsupport::growthVerdict(smallPages, largePages, 1024));
    std::printf("(the rows alone: %ld KB and %ld KB; the whole job: %ld KB and %ld KB)\n", smallRows.kb, largeRows.kb,
                small.kb, large.kb);
    benchsupport::summary();
}
