// The record set against plain SQLite on the same statements.
#include "BenchSupport.h"
#include "data/Database.h"
#include "data/RecordSet.h"

#include <sqlite3.h>

namespace {

const char* kWholeBank = "SELECT * FROM Questions";

void BM_SelectRecordSet(benchmark::State& state)
{
    auto db = std::make_shared<data::Database>(benchsupport::syntheticBank(int(state.range(0)), 20));
    db->Connect();
    for (auto _ : state) {
        auto rs = db->SQLSelect(QString::fromLatin1(kWholeBank));
        benchmark::DoNotOptimize(rs->RecordCount());
    }
}

void BM_SelectPlain(benchmark::State& state)
{
    sqlite3* db = nullptr;
    sqlite3_open(benchsupport::syntheticBank(int(state.range(0)), 20).toUtf8().constData(), &db);
    for (auto _ : state) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, kWholeBank, -1, &stmt, nullptr);
        const int cols = sqlite3_column_count(stmt);
        size_t bytes = 0;
        while (sqlite3_step(stmt) == SQLITE_ROW)
            for (int c = 0; c < cols; ++c) {
                benchmark::DoNotOptimize(sqlite3_column_text(stmt, c));
                bytes += sqlite3_column_bytes(stmt, c);
            }
        sqlite3_finalize(stmt);
        benchmark::DoNotOptimize(bytes);
    }
    sqlite3_close(db);
}

void BM_RowWriteRecordSet(benchmark::State& state)
{
    auto db = std::make_shared<data::Database>(benchsupport::syntheticBank(int(state.range(0)), 20));
    db->Connect();
    auto rs = db->SQLSelect(QString::fromLatin1(kWholeBank));
    rs->MoveLast();
    int flip = 0;
    for (auto _ : state) {
        rs->Edit();
        rs->setField(QStringLiteral("X"), (++flip & 1) ? QStringLiteral("X") : QString());
        rs->Update();
    }
}

void BM_RowWritePlain(benchmark::State& state)
{
    sqlite3* db = nullptr;
    sqlite3_open(benchsupport::syntheticBank(int(state.range(0)), 20).toUtf8().constData(), &db);
    const sqlite3_int64 last = [&] {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, "SELECT max(rowid) FROM Questions", -1, &s, nullptr);
        sqlite3_step(s);
        const auto v = sqlite3_column_int64(s, 0);
        sqlite3_finalize(s);
        return v;
    }();
    int flip = 0;
    for (auto _ : state) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, "UPDATE Questions SET X = ? WHERE rowid = ?", -1, &stmt, nullptr);
        sqlite3_bind_text(stmt, 1, (++flip & 1) ? "X" : "", -1, SQLITE_STATIC);
        sqlite3_bind_int64(stmt, 2, last);
        sqlite3_step(stmt);
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
}

void BM_FieldByName(benchmark::State& state)
{
    auto db = std::make_shared<data::Database>(benchsupport::syntheticBank(1000, 20));
    db->Connect();
    auto rs = db->SQLSelect(QString::fromLatin1(kWholeBank));
    const QString names[] = {QStringLiteral("Question"), QStringLiteral("answer"), QStringLiteral("Remember")};
    for (auto _ : state)
        for (const auto& n : names)
            benchmark::DoNotOptimize(rs->Field(n));
}

} // namespace

BENCHMARK(BM_SelectRecordSet)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectPlain)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RowWriteRecordSet)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RowWritePlain)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FieldByName)->Unit(benchmark::kNanosecond);

int main(int argc, char** argv)
{
    std::vector<benchsupport::Ratio> ratios;
    for (const char* n : {"1000", "10000", "50000"}) {
        ratios.push_back({std::string("BM_SelectRecordSet/") + n, std::string("BM_SelectPlain/") + n, 1.5});
        ratios.push_back({std::string("BM_RowWriteRecordSet/") + n, std::string("BM_RowWritePlain/") + n, 1.2});
    }
    return benchsupport::runWithRatios(argc, argv, ratios);
}
