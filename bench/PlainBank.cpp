// Plain SQLite for the baselines.
#include "PlainBank.h"
#include "BenchSupport.h"

#include <algorithm>
#include <memory>
#include <cstring>
#include <vector>

namespace benchsupport {

// Opens the file for reading and writing without SQLITE_OPEN_CREATE, so a missing file is not
// created. The busy timeout lets a locked bank be waited on for up to 5000 ms instead of failing
// at once.
PlainBank::PlainBank(const QString& path)
{
    sqlite3_open_v2(path.toUtf8().constData(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    sqlite3_busy_timeout(db_, 5000);
}

PlainBank::~PlainBank() { sqlite3_close_v2(db_); }

// Gives a prepared statement that the caller must finalize, or nullptr when the SQL does not
// prepare. The key is bound to parameter 1 only when it is not a null QString. SQLITE_TRANSIENT
// makes SQLite take its own copy, because `k` is gone once this returns.
sqlite3_stmt* PlainBank::prepare(const char* sql, const QString& key)
{
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr) != SQLITE_OK)
        return nullptr;
    const QByteArray k = key.toUtf8();
    if (!key.isNull())
        sqlite3_bind_text(stmt, 1, k.constData(), k.size(), SQLITE_TRANSIENT);
    return stmt;
}

// Each column is read as text and its byte count summed, so every value really is converted.
// Returns the number of rows, or -1 when the statement does not prepare.
long long PlainBank::run(const char* sql, const QString& key)
{
    sqlite3_stmt* stmt = prepare(sql, key);
    if (!stmt)
        return -1;
    long long rows = 0;
    long long bytes = 0;
    const int cols = sqlite3_column_count(stmt);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        for (int c = 0; c < cols; ++c) {
            keep(sqlite3_column_text(stmt, c));
            bytes += sqlite3_column_bytes(stmt, c);
        }
        ++rows;
    }
    sqlite3_finalize(stmt);
    keep(bytes);
    return rows;
}

// Copies every row's columns, each ending in a NUL, into 1 MiB blocks. For example, two columns of
// 3 and 5 bytes take 10 bytes. `rows` points at each row's first column, and the blocks are freed
// on return.
long long PlainBank::hold(const char* sql)
{
    sqlite3_stmt* stmt = prepare(sql, QString());
    if (!stmt)
        return -1;
    constexpr size_t kBlock = size_t{1} << 20;
    std::vector<std::unique_ptr<char[]>> blocks;
    size_t left = 0;
    char* next = nullptr;
    std::vector<const char*> rows;
    const int cols = sqlite3_column_count(stmt);
    std::vector<const unsigned char*> texts(cols);
    std::vector<size_t> sizes(cols);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        size_t total = 0;
        for (int c = 0; c < cols; ++c) {
            texts[c] = sqlite3_column_text(stmt, c);
            sizes[c] = static_cast<size_t>(sqlite3_column_bytes(stmt, c));
            total += sizes[c] + 1;
        }
        // A row larger than what is left starts a fresh block of max(total, 1 MiB), and the rest
        // of the old block stays unused.
        if (total > left) {
            left = std::max(total, kBlock);
            blocks.push_back(std::make_unique_for_overwrite<char[]>(left));
            next = blocks.back().get();
        }
        rows.push_back(next);
        for (int c = 0; c < cols; ++c) {
            // For a NULL or empty column the size is 0, so nothing is copied from the possibly
            // null pointer, but its terminator is still written.
            if (sizes[c] > 0)
                std::memcpy(next, texts[c], sizes[c]);
            next[sizes[c]] = '\0';
            next += sizes[c] + 1;
        }
        left -= total;
    }
    sqlite3_finalize(stmt);
    keep(rows.data());
    return static_cast<long long>(rows.size());
}

// Gives the first row's first column, 0 when there is no row, or -1 when the statement does not
// prepare.
long long PlainBank::number(const char* sql, const QString& key)
{
    sqlite3_stmt* stmt = prepare(sql, key);
    if (!stmt)
        return -1;
    const long long value = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int64(stmt, 0) : 0;
    sqlite3_finalize(stmt);
    return value;
}

// `texts` bind to parameters 1..n, and `rowid` to n+1: with two texts, rowid is parameter 3.
// SQLITE_STATIC requires the strings to stay valid until the step.
void PlainBank::update(const char* sql, std::initializer_list<const char*> texts, sqlite3_int64 rowid)
{
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr);
    int i = 1;
    for (const char* text : texts)
        sqlite3_bind_text(stmt, i++, text, -1, SQLITE_STATIC);
    sqlite3_bind_int64(stmt, i, rowid);
    sqlite3_step(stmt);
    sqlite3_finalize(stmt);
}

void PlainBank::exec(const char* sql) { sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }

void PlainBank::statistics(const QString& key)
{
    keep(number("SELECT COUNT(*) FROM Questions"));
    // "All", in any case, reads every question. Any other key is matched against Chapter
    // case-insensitively, with UPPER applied on both sides.
    if (key.compare(QLatin1String("All"), Qt::CaseInsensitive) == 0)
        keep(run("SELECT CASE WHEN UPPER(X) = 'X' THEN Question END, Remember, X FROM Questions"));
    else
        keep(run("SELECT CASE WHEN UPPER(X) = 'X' THEN Question END, Remember, X FROM Questions "
                 "WHERE UPPER(Chapter) = UPPER(?)",
                 key));
    keep(run("SELECT * FROM Chapters WHERE UPPER(Chapter) = UPPER(?)", key));
}

void PlainBank::startUp(const QString& key)
{
    keep(run("select ID, Chapter, Line from Chapters"));
    keep(run("SELECT * FROM Settings1"));
    statistics(key);
    keep(run("select * from Recall"));
}

} // namespace benchsupport
