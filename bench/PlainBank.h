#pragma once
// The baselines' side: plain SQLite on a bank file, no layer of ours between.
#include <QString>
#include <sqlite3.h>

namespace benchsupport {

class PlainBank {
public:
    explicit PlainBank(const QString& path);
    ~PlainBank();
    PlainBank(const PlainBank&) = delete;
    PlainBank& operator=(const PlainBank&) = delete;

    // Runs a statement to its end, reading every column of every row as
    // text; `key` is bound to its one parameter when given. Returns the rows.
    long long run(const char* sql, const QString& key = QString());
    // The same, holding the rows as a plain program keeps a result to walk:
    // every cell's text copied, NUL-terminated, into blocks of 1 MB, with
    // where each row starts; dropped when the statement is done.
    long long hold(const char* sql);
    // The first column of the first row, as a whole number.
    long long number(const char* sql, const QString& key = QString());
    // One statement with text parameters and a rowid last, committed as it runs.
    void update(const char* sql, std::initializer_list<const char*> texts, sqlite3_int64 rowid);
    void exec(const char* sql);

    // What the contents window shows of a chapter (or of "All"), read
    // plainly: the bank's size, then one pass over the chapter's rows for its
    // figures and its wrongly answered questions, then its high score.
    void statistics(const QString& key);
    // All the contents window reads as it opens: the chapter list, the last
    // session, the statistics of `key`, the window mode.
    void startUp(const QString& key);

private:
    sqlite3_stmt* prepare(const char* sql, const QString& key);
    sqlite3* db_ = nullptr;
};

} // namespace benchsupport
