// Renumbering a bank of 50,000 questions: the editor's statements against one
// plain SQLite statement doing the same numbering in one transaction. Each
// round starts from scrambled numbers (not timed). Cold: a new connection
// each round, its page cache empty; warm: one connection kept open.
#include "BenchSupport.h"
#include "data/Database.h"
#include "data/EditingQueries.h"

#include <sqlite3.h>

namespace {

const int kQuestions = 50000;
const char* const kChapter = "Chapter 1";

// Numbers every row of Questions in rowid order and writes the position as text into Call, all
// inside one transaction. For example, rowids 3, 7 and 9 get "1", "2" and "3".
const char* const kPlainBank =
    "BEGIN; UPDATE Questions SET Call = CAST(n.k AS TEXT) FROM "
    "(SELECT rowid AS r, ROW_NUMBER() OVER (ORDER BY rowid) AS k FROM Questions) AS n "
    "WHERE Questions.rowid = n.r; COMMIT;";
// Numbers QNUM only for rows whose Chapter matches 'Chapter 1' in any letter case, and leaves
// other chapters untouched. This literal has to stay equal to kChapter so both sides number the
// same rows.
const char* const kPlainChapter =
    "BEGIN; UPDATE Questions SET QNUM = CAST(n.k AS TEXT) FROM "
    "(SELECT rowid AS r, ROW_NUMBER() OVER (ORDER BY rowid) AS k FROM Questions "
    "WHERE UPPER(Chapter) = UPPER('Chapter 1')) AS n WHERE Questions.rowid = n.r; COMMIT;";

QString bank() { return benchsupport::syntheticBank(kQuestions, 20); }

// Resets every Call and QNUM to '0' on a connection of its own, and closes it before timing
// resumes. This way each round renumbers the same starting state.
void scramble(const QString& path)
{
    sqlite3* db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    sqlite3_exec(db, "UPDATE Questions SET Call = '0', QNUM = '0'", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

enum class What { Bank, Chapter };

template <What what>
void BM_RenumberOurs(benchmark::State& state)
{
    // Arg(1) means cold and Arg(0) means warm.
    const bool cold = state.range(0) != 0;
    const QString path = bank();
    // The warm connection is opened once, outside the loop. A cold round replaces it with a fresh
    // Database whose Connect is timed, and that Database is dropped at the end of the round.
    auto warm = std::make_shared<data::Database>(path);
    benchsupport::require(warm->Connect());
    for (auto _ : state) {
        state.PauseTiming();
        scramble(path);
        state.ResumeTiming();
        auto db = warm;
        if (cold) {
            db = std::make_shared<data::Database>(path);
            benchsupport::require(db->Connect());
        }
        // A false result from either query stops this benchmark with an error instead of reporting
        // a time.
        const bool ok = what == What::Bank ? data::renumberBank(db)
                                           : data::renumberChapter(db, QString::fromLatin1(kChapter));
        if (!ok)
            state.SkipWithError("renumbering refused");
    }
}

template <What what>
void BM_RenumberPlain(benchmark::State& state)
{
    const bool cold = state.range(0) != 0;
    const QString path = bank();
    sqlite3* warm = nullptr;
    sqlite3_open(path.toUtf8().constData(), &warm);
    for (auto _ : state) {
        state.PauseTiming();
        scramble(path);
        state.ResumeTiming();
        sqlite3* db = warm;
        // In cold rounds both the opening and the closing of the connection fall inside the
        // timing.
        if (cold)
            sqlite3_open(path.toUtf8().constData(), &db);
        // sqlite3_exec runs BEGIN, UPDATE and COMMIT in turn. The first failure stops the rest and
        // marks the benchmark as skipped.
        if (sqlite3_exec(db, what == What::Bank ? kPlainBank : kPlainChapter, nullptr, nullptr, nullptr) != SQLITE_OK)
            state.SkipWithError("renumbering refused");
        if (cold)
            sqlite3_close(db);
    }
    sqlite3_close(warm);
}

// Arg 1: cold, 0: warm; ours and plain alternate so that both meet the same disk.
BENCHMARK_TEMPLATE(BM_RenumberOurs, What::Bank)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_RenumberPlain, What::Bank)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_RenumberOurs, What::Chapter)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_RenumberPlain, What::Chapter)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    std::vector<benchsupport::Ratio> ratios;
    // Builds names such as "BM_RenumberOurs<What::Bank>/1", matching how the template benchmarks
    // are registered. Each of the four pairs puts ours against plain for the same target and
    // argument, with 2.0 as its ratio.
    for (const char* what : {"What::Bank", "What::Chapter"})
        for (const char* arg : {"1", "0"})
            ratios.push_back({std::string("BM_RenumberOurs<") + what + ">/" + arg,
                              std::string("BM_RenumberPlain<") + what + ">/" + arg, 2.0});
    benchsupport::runWithRatios(argc, argv, ratios, false);
    benchsupport::summary();
}
