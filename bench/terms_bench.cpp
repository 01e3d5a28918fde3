// The terminology window over a glossary of 20,000 terms: opening it (list,
// sort, count, first term) and a search, each against the plain SQLite
// select behind it; the opening's baseline also builds the same window over
// an empty glossary. Cold (the first opening of the run, which sorts the
// list) beside warm (opened again: the list checks the order it kept from
// the opening before), and warm again in US English collation. The list's
// whole sort in US English, with no kept order, is timed on its own.
// Target: at most twice the baseline.
#include "BenchSupport.h"
#include "WindowBench.h"
#include "data/Database.h"
#include "data/TermsQueries.h"
#include "platform/testing/Fakes.h"
#include "platform/testing/Headless.h"
#include "platform/TextList.h"
#include "terms/frmTerms.h"

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <malloc.h>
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
        db.Connect();
        db.SQLExecute(QStringLiteral("DELETE FROM Terms"));
        db.SQLExecute(QStringLiteral(
                          "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                          "INSERT INTO Terms (terms, def, chapter) SELECT 'Term ' || ((i * 7919) % ?) || ' of ' || i, "
                          "'The definition of term number ' || i || ', long enough to read like one.', "
                          "'Chapter ' || (i % 20) FROM n"),
                      {terms, terms});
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

private:
    sqlite3* db_ = nullptr;
};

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

// Cold: the first opening over the big glossary, and the first plain select
// on a new connection; Qt's own first-use costs are paid before either by
// opening the window once over an empty glossary. Each cold side starts with
// the heap's free memory handed back to the system, so that the side run
// second does not find the memory the first one freed already in place.
void startCold()
{
    static bool warm = false;
    if (!warm) {
        benchsupport::installBank(glossaryBank(0));
        openAndClose();
        dropClosedWindows();
        warm = true;
    }
    malloc_trim(0);
}

void BM_TermsOpenCold(benchmark::State& state)
{
    const QString big = glossaryBank(kTerms);
    startCold();
    benchsupport::installBank(big);
    openRounds(state, openAndClose);
}

void BM_TermsOpenBaselineCold(benchmark::State& state)
{
    const QString big = glossaryBank(kTerms);
    startCold();
    benchsupport::installBank(glossaryBank(0));
    openRounds(state, [&big] {
        Plain plain(big);
        plain.run("select ID, terms, def, chapter from Terms");
        openAndClose();
    });
}

void BM_TermsOpen(benchmark::State& state)
{
    benchsupport::installBank(glossaryBank(kTerms));
    openRounds(state, openAndClose);
}

void BM_TermsOpenBaseline(benchmark::State& state)
{
    Plain big(glossaryBank(kTerms));
    benchsupport::installBank(glossaryBank(0));
    openRounds(state, [&big] {
        big.run("select ID, terms, def, chapter from Terms");
        openAndClose();
    });
}

// The warm opening on a desktop set to US English, where the list sorts in
// that language's collation rather than the C locale's code point order;
// against the same baseline.
void BM_TermsOpenEnglish(benchmark::State& state)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    benchsupport::installBank(glossaryBank(kTerms));
    openRounds(state, openAndClose);
    QLocale::setDefault(QLocale::system());
}

// The whole sort of the glossary's terms in US English, as a first opening
// in that language runs it.
void BM_TermsSortEnglish(benchmark::State& state)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const auto db = std::make_shared<data::Database>(glossaryBank(kTerms));
    db->Connect();
    const data::ListedTerms listed = data::listTerms(db);
    for (auto _ : state)
        benchmark::DoNotOptimize(plat::listSortOrder(listed.terms));
    QLocale::setDefault(QLocale::system());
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

BENCHMARK(BM_TermsOpenCold)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TermsOpenBaselineCold)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TermsOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TermsOpenBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TermsOpenEnglish)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TermsSortEnglish)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TermsSearch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TermsSearchBaseline)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    benchsupport::startHeadless(argc, argv);
    return benchsupport::runWithRatios(argc, argv, {{"BM_TermsOpenCold/iterations:1", "BM_TermsOpenBaselineCold/iterations:1", 2.0},
                                                    {"BM_TermsOpen", "BM_TermsOpenBaseline", 2.0},
                                                    {"BM_TermsOpenEnglish", "BM_TermsOpenBaseline", 2.0},
                                                    {"BM_TermsSearch", "BM_TermsSearchBaseline", 2.0}});
}
