// Printing a 1,000-question test with answers to a PDF file through the
// printing center (the drill window's drill set, the page frame, the page
// layer) against the same lines drawn with a bare QPainter on a QPdfWriter
// after a plain SQLite select. Cold: the printing center (or the plain
// connection) opened inside the timing; warm: already open. Target: at most
// 1.5 times the baseline. The peak memory a job adds is printed for a
// 5,000- and a 50,000-question test: it must stay flat with the page count,
// since pages are streamed and the job walks the drill set in place.
#include "BenchSupport.h"
#include "WindowBench.h"
#include "contents/MenuBar1.h"
#include "contents/frmContents.h"
#include "drill/frmMain.h"
#include "platform/Graphics.h"
#include "platform/Printing.h"
#include "platform/testing/Fakes.h"
#include "platform/testing/Headless.h"
#include "printing/frmBuild.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <sqlite3.h>

namespace {

constexpr int kQuestions = 1000;

QTemporaryDir& outDir()
{
    static QTemporaryDir dir;
    return dir;
}
QString outPdf() { return outDir().filePath(QStringLiteral("test.pdf")); }

class PdfPrinter : public plat::PrinterService {
public:
    std::unique_ptr<plat::Graphics> openPrinter() override { return plat::printToPdf(outPdf()); }
};


// The baseline's pages: a bare QPainter on a QPdfWriter (US Letter, no
// margins, 72 units an inch), each page with its title, footer and number,
// and texts wrapped with a plain QTextLayout (benchsupport::wrapPlain).
class PlainPages {
public:
    PlainPages(const QString& pdf, const QString& title) : writer_(pdf), title_(title)
    {
        writer_.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF()));
        painter_.begin(&writer_);
        const double scale = writer_.logicalDpiY() / 72.0;
        painter_.scale(writer_.logicalDpiX() / 72.0, scale);
        body_ = QFont(plat::resolveFontFace(QStringLiteral("System")));
        body_.setPointSizeF(10 / scale);
        body_.setHintingPreference(QFont::PreferNoHinting);
        titleFont_ = body_;
        titleFont_.setPointSizeF(15 / scale);
        lineHeight_ = QFontMetricsF(body_, &writer_).lineSpacing();
        frame();
    }
    ~PlainPages() { painter_.end(); }
    double lineHeight() const { return lineHeight_; }
    QStringList wrap(const QString& text) { return benchsupport::wrapPlain(text, body_, &writer_); }
    void drawLine(const QString& text, double x, double y) { painter_.drawText(QPointF(x, y), text); }
    void newPage()
    {
        writer_.newPage();
        ++page_;
        frame();
    }

private:
    void frame()
    {
        painter_.setFont(titleFont_);
        painter_.drawText(QPointF(50, 20), title_);
        painter_.setFont(body_);
        painter_.drawText(QPointF(50, 730), QStringLiteral("Quillmoor Software"));
        painter_.drawText(QPointF(300, 730), QString::number(page_));
    }
    QPdfWriter writer_;
    QPainter painter_;
    QString title_;
    QFont body_, titleFont_;
    double lineHeight_ = 0;
    int page_ = 1;
};

void dropClosedWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// The drill window on the whole bank, as "Load All Chapters" leaves it.
frmMain& drillOnWholeBank()
{
    frmContents& c = plat::instance<frmContents>();
    c.txtK().setText(QStringLiteral("All"));
    c.txtChapter().setText(QStringLiteral("All"));
    return frmMainWindow();
}

void closeAll()
{
    plat::closeAllWindows();
    dropClosedWindows();
}

void printTestWithAnswers()
{
    frmBuild& center = plat::instance<frmBuild>();
    center.optAnswers().setValue(true);
    center.cmdBuild().Push();
}

void BM_TestOurs(benchmark::State& state)
{
    const bool cold = state.range(0) == 0;
    benchsupport::installBank(benchsupport::syntheticBank(kQuestions, 10));
    closeAll();
    frmMain& drill = drillOnWholeBank();
    plat::instance<frmBuild>();
    for (auto _ : state) {
        printTestWithAnswers();
        state.PauseTiming();
        if (cold) {
            if (frmBuild* b = plat::ifOpen<frmBuild>())
                b->Close();
            dropClosedWindows();
        }
        state.ResumeTiming();
    }
    state.counters["pages"] = drill.txtP().Text().toInt();
    closeAll();
}

// --- the baseline: the same lines, a bare painter ------------------------------

QString column(sqlite3_stmt* stmt, int i)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, i)));
}

void printPlain(const QString& bank, sqlite3* open)
{
    sqlite3* db = open;
    if (!db)
        sqlite3_open(bank.toUtf8().constData(), &db);
    PlainPages pages(outPdf(), QStringLiteral("All Chapters"));
    const double lh = pages.lineHeight();
    double y = 50;
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT Question, A, B, C, D, Answer FROM Questions", -1, &stmt, nullptr);
    int n = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        const std::pair<QString, int> item[] = {
            {QString::number(++n) + QStringLiteral(") ") + column(stmt, 0), 1},
            {QStringLiteral("A) ") + column(stmt, 1), 0},
            {QStringLiteral("B) ") + column(stmt, 2), 0},
            {QStringLiteral("C) ") + column(stmt, 3), 0},
            {QStringLiteral("D) ") + column(stmt, 4), 1},
            {QStringLiteral("Answer -->  ") + column(stmt, 5), 1},
        };
        std::vector<QStringList> lines;
        double height = 0;
        for (const auto& [text, after] : item) {
            lines.push_back(pages.wrap(text));
            height += (lines.back().size() + after) * lh;
        }
        if (y + lines.front().size() * lh + 13 * lh > 792 || y + height > 718) {
            pages.newPage();
            y = 50;
        }
        for (std::size_t i = 0; i < lines.size(); ++i) {
            for (const QString& line : lines[i]) {
                pages.drawLine(line, 50, y);
                y += lh;
            }
            y += item[i].second * lh;
        }
    }
    sqlite3_finalize(stmt);
    if (!open)
        sqlite3_close(db);
}

void BM_TestPlain(benchmark::State& state)
{
    const bool cold = state.range(0) == 0;
    const QString bank = benchsupport::syntheticBank(kQuestions, 10);
    sqlite3* warm = nullptr;
    if (!cold)
        sqlite3_open(bank.toUtf8().constData(), &warm);
    for (auto _ : state)
        printPlain(bank, warm);
    if (warm)
        sqlite3_close(warm);
}

// --- memory: the peak a job adds, for two test sizes -----------------------------

// In a process of its own (so no earlier run's heap hides the peak): the
// drill window open on a bank of `questions`, then the peak resident memory
// that one test with answers adds. Prints "<KB> <pages>".
[[noreturn]] void measureOnce(int questions)
{
    benchsupport::installBank(benchsupport::syntheticBank(questions, 10));
    frmMain& drill = drillOnWholeBank();
    plat::instance<frmBuild>();
    const long kb = benchsupport::peakKb(printTestWithAnswers);
    std::printf("%ld %d\n", kb, drill.txtP().Text().toInt());
    benchsupport::leave(0);
}

std::pair<long, int> measureInChild(int questions)
{
    const QStringList last = benchsupport::lastLineOfRun({QStringLiteral("--memory=%1").arg(questions)}, 1800000);
    if (last.size() != 2)
        return {-1, 0};
    return {last[0].toLong(), last[1].toInt()};
}

} // namespace

BENCHMARK(BM_TestOurs)->Arg(0)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TestPlain)->Arg(0)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TestOurs)->Arg(1)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TestPlain)->Arg(1)->Iterations(5)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    benchsupport::startHeadless(argc, argv);
    plat::services().printer = std::make_unique<PdfPrinter>();
    if (argc == 2 && QByteArray(argv[1]).startsWith("--memory="))
        measureOnce(QByteArray(argv[1]).mid(9).toInt());
    benchsupport::runWithRatios(argc, argv, {{"BM_TestOurs/0", "BM_TestPlain/0", 1.5},
                                             {"BM_TestOurs/1", "BM_TestPlain/1", 1.5}},
                                 false);
    const auto [smallKb, smallPages] = measureInChild(5000);
    const auto [largeKb, largePages] = measureInChild(50000);
    std::printf("\npeak memory one test with answers adds: %ld KB for %d pages (5,000 questions), "
                "%ld KB for %d pages (50,000 questions): %s\n",
                smallKb, smallPages, largeKb, largePages, benchsupport::growthVerdict(smallKb, largeKb, 2048));
    benchsupport::summary();
}
