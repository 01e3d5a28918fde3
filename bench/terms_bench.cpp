// The terminology window over a glossary of 20,000 terms: opening it (list,
// sort, count, first term) and a search, each against its plain floor. The
// opening's floor is the plain SQLite select of the glossary, its terms put
// in the locale's order and filled into a QListView shown and painted.
// Warm (opened again and again) and cold: the median of 5 first openings,
// each in a fresh process of this program, alternated with as many first
// plain lists, each in a fresh process too. In the C locale, then in a
// second process of this program on a desktop set to US English, where the
// list sorts in that language's collation. Target: at most twice the floor.
#include "BenchSupport.h"
#include "WindowBench.h"
#include "data/Database.h"
#include "data/TermsQueries.h"
#include "platform/testing/Fakes.h"
#include "platform/testing/Headless.h"
#include "platform/TextList.h"
#include "terms/frmTerms.h"

#include <QApplication>
#include <QCollator>
#include <QFile>
#include <QListView>
#include <QLocale>
#include <QStringListModel>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>
#include <sqlite3.h>

namespace {

constexpr int kTerms = 20000;

// The synthetic bank with its glossary replaced by `terms` made-up terms.
QString glossaryBank(int terms)
{
    const QString base = benchsupport::syntheticBank(0, 1);
    const QString path = base + QStringLiteral(".terms%1").arg(terms);
    if (!QFile::exists(path)) {
        QFile::copy(base, path);
        data::Database db(path);
        benchsupport::require(db.Connect());
        benchsupport::require(db.SQLExecute(QStringLiteral("DELETE FROM Terms")));
        benchsupport::require(db.SQLExecute(QStringLiteral(
                          "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                          "INSERT INTO Terms (terms, def, chapter) SELECT 'Term ' || ((i * 7919) % ?) || ' of ' || i, "
                          "'The definition of term number ' || i || ', long enough to read like one.', "
                          "'Chapter ' || (i % 20) FROM n"),
                      {terms, terms}));
    }
    return path;
}

const QString kSearched = QStringLiteral("term 1234 of%");

void dropClosedWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void openAndClose()
{
    frmTerms& w = plat::instance<frmTerms>();
    benchmark::DoNotOptimize(w.txtCount().Text());
    w.Close();
}

class Plain {
public:
    explicit Plain(const QString& path) { sqlite3_open(path.toUtf8().constData(), &db_); }
    ~Plain() { sqlite3_close(db_); }
    void run(const char* sql, const QString& key = QString())
    {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr);
        const QByteArray k = key.toUtf8();
        if (!key.isNull())
            sqlite3_bind_text(stmt, 1, k.constData(), k.size(), SQLITE_TRANSIENT);
        const int cols = sqlite3_column_count(stmt);
        while (sqlite3_step(stmt) == SQLITE_ROW)
            for (int c = 0; c < cols; ++c)
                benchmark::DoNotOptimize(sqlite3_column_text(stmt, c));
        sqlite3_finalize(stmt);
    }
    // The first column of every row.
    QStringList column(const char* sql)
    {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr);
        QStringList out;
        while (sqlite3_step(stmt) == SQLITE_ROW)
            out << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)),
                                     sqlite3_column_bytes(stmt, 0));
        sqlite3_finalize(stmt);
        return out;
    }

private:
    sqlite3* db_ = nullptr;
};

// The floor of an opening: the glossary read, its terms in the default
// locale's order (code points in the C locale), a list view filled with
// them, shown and painted.
void plainList(Plain& db)
{
    QStringList terms = db.column("select terms, ID, def, chapter from Terms");
    const QCollator collator;
    if (collator.locale().language() == QLocale::C)
        std::sort(terms.begin(), terms.end());
    else
        std::sort(terms.begin(), terms.end(), collator);
    QStringListModel model(terms);
    QListView view;
    view.setUniformItemSizes(true);   // as any list of 20,000 one-line rows would
    view.resize(400, 500);
    view.setModel(&model);
    view.show();
    view.repaint();
}

// Each round runs `open` timed, then drops the closed window untimed.
template <class Open>
void openRounds(benchmark::State& state, Open open)
{
    for (auto _ : state) {
        open();
        state.PauseTiming();
        dropClosedWindows();
        state.ResumeTiming();
    }
}

// The cold figure: the first opening over the big glossary, and the first
// plain list on a new connection, each the first of a fresh process of this
// program (its heap and the bank's pages not yet read in by it), the two
// alternating, the order swapping from one pair to the next; the median of
// kColdPairs pairs.
constexpr int kColdPairs = 5;
const char* const kColdOurs = "--cold-ours";
const char* const kColdPlain = "--cold-plain";

// In the process of its own: the one cold opening, timed, its figure on the
// last line.
[[noreturn]] void coldRun(bool ours)
{
    const QString big = glossaryBank(kTerms);
    if (ours)
        benchsupport::installBank(big);
    const double started = benchsupport::wallMs();
    if (ours) {
        openAndClose();
    } else {
        Plain plain(big);
        plainList(plain);
    }
    std::printf("%.3f\n", benchsupport::wallMs() - started);
    benchsupport::leave(0);
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void coldPairs(const QStringList& arguments)
{
    std::vector<double> ours, plain;
    const auto run = [&arguments](const char* side, std::vector<double>& into) {
        const QStringList last = benchsupport::lastLineOfRun(QStringList(arguments) << QString::fromLatin1(side), 120000);
        if (!last.isEmpty())
            into.push_back(last.first().toDouble());
    };
    for (int i = 0; i < kColdPairs; ++i) {
        if (i % 2 == 0) {
            run(kColdOurs, ours);
            run(kColdPlain, plain);
        } else {
            run(kColdPlain, plain);
            run(kColdOurs, ours);
        }
    }
    const double a = median(ours);
    const double b = median(plain);
    std::printf("%-40s %8.2fx %9s %7.2fx %5zu %s  (cold: the medians of %zu first openings, %.1f ms, and %zu first "
                "plain lists, %.1f ms, each in a fresh process, alternated)\n",
                "BM_TermsOpen, cold", b > 0 ? a / b : 0.0, "", 2.0, std::min(ours.size(), plain.size()),
                benchsupport::verdict(b > 0 && a / b <= 2.0), ours.size(), a, plain.size(), b);
    std::fflush(stdout);
}

void BM_TermsOpen(benchmark::State& state)
{
    benchsupport::installBank(glossaryBank(kTerms));
    openRounds(state, openAndClose);
}

void BM_TermsList(benchmark::State& state)
{
    Plain big(glossaryBank(kTerms));
    openRounds(state, [&big] { plainList(big); });
}

// One key released in the search field: the lookup and the display.
void BM_TermsSearch(benchmark::State& state)
{
    benchsupport::installBank(glossaryBank(kTerms));
    frmTerms& w = plat::instance<frmTerms>();
    w.txtSearch().setText(kSearched);
    for (auto _ : state) {
        w.txtSearch_KeyUp(QStringLiteral("f"));
        benchmark::DoNotOptimize(w.txtTerm().Text());
    }
    w.Close();
    dropClosedWindows();
}

void BM_TermsSearchBaseline(benchmark::State& state)
{
    Plain big(glossaryBank(kTerms));
    for (auto _ : state)
        big.run("SELECT * FROM Terms WHERE UPPER(terms) Like UPPER(?)", kSearched);
}

} // namespace

BENCHMARK(BM_TermsOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TermsList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TermsSearch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TermsSearchBaseline)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // The second run: this program again, its default locale US English.
    // Its own cold runs carry the flag on.
    QStringList own;
    for (int i = 1; i < argc; ++i)
        own << QString::fromLocal8Bit(argv[i]);
    const bool english = own.contains(QStringLiteral("--english"));
    const bool coldOurs = own.contains(QString::fromLatin1(kColdOurs));
    const bool coldPlain = own.contains(QString::fromLatin1(kColdPlain));
    std::vector<char*> kept;
    for (int i = 0; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        if (a != QLatin1String("--english") && a != QLatin1String(kColdOurs) && a != QLatin1String(kColdPlain))
            kept.push_back(argv[i]);
    }
    argc = static_cast<int>(kept.size());
    kept.push_back(nullptr);
    argv = kept.data();
    if (english)
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    benchsupport::startHeadless(argc, argv);
    {   // Qt's first window and fonts, paid on neither side
        QListView first;
        first.show();
        first.repaint();
    }
    if (coldOurs || coldPlain)
        coldRun(coldOurs);
    std::printf("\n== %s\n", english ? "US English" : "C locale");
    std::fflush(stdout);
    benchsupport::runWithRatios(argc, argv, {{"BM_TermsOpen", "BM_TermsList", 2.0},
                                             {"BM_TermsSearch", "BM_TermsSearchBaseline", 2.0}},
                                 false);
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    if (english)
        args << QStringLiteral("--english");
    coldPairs(args);
    if (!english) {
        benchsupport::runShown(args << QStringLiteral("--english"));
        std::printf("\n== C locale, again");
    }
    benchsupport::summary();
}
