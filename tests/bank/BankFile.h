/*
 * BankFile opens an SQLite file read-only and answers every query as rows of text; value, count
 * and columns are each built on rows. Errors are recorded as non-fatal test failures instead of
 * being thrown, so a test keeps running and sees empty results. expectWellFormedBank uses these to
 * compare the tables and columns with expectedSchema, to walk the questions in rowid order, and to
 * check the chapters, Mark numbering, the single Settings1 row, Recall, Clone and Vocab. toolPath
 * and fileBytes serve the tests that run the command-line tools and compare file contents.
 */
#pragma once
// Read-only access to a bank file for the bank tests, and the checks every
// bank file must pass whatever its content.
#include "bank/BankBuilder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace banktest {

using Row = std::vector<std::string>;

class BankFile {
public:
    explicit BankFile(const std::string& path)
    {
        // SQLite usually returns a handle even when opening fails, and that handle carries the
        // error message, so the message is read before closing. db_ is then nulled so isOpen
        // reports false and rows refuses every query.
        if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << "cannot open " << path << ": " << sqlite3_errmsg(db_);
            sqlite3_close(db_);
            db_ = nullptr;
        }
    }
    ~BankFile() { sqlite3_close(db_); }
    // Copying is barred because the destructor closes db_, and two copies would close one handle
    // twice.
    BankFile(const BankFile&) = delete;
    BankFile& operator=(const BankFile&) = delete;

    bool isOpen() const { return db_ != nullptr; }

    // Every row of a select, each value as text (NULL reads as the empty text).
    std::vector<Row> rows(const std::string& sql, const std::vector<std::string>& params = {}) const
    {
        std::vector<Row> result;
        sqlite3_stmt* stmt = nullptr;
        // With no bank open, or with SQL that does not prepare, the failure is recorded and an
        // empty result is returned, so value and count see no rows.
        if (!db_ || sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << "rejected: " << sql << ": " << (db_ ? sqlite3_errmsg(db_) : "no bank");
            return result;
        }
        // Parameters bind to the ? marks in order, starting at 1; SQLITE_TRANSIENT makes SQLite
        // keep its own copy of each text.
        for (std::size_t i = 0; i < params.size(); ++i)
            sqlite3_bind_text(stmt, int(i + 1), params[i].c_str(), -1, SQLITE_TRANSIENT);
        int step;
        while ((step = sqlite3_step(stmt)) == SQLITE_ROW) {
            Row row;
            for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
                const auto* text = sqlite3_column_text(stmt, c);
                row.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
            }
            result.push_back(std::move(row));
        }
        // A normal end is SQLITE_DONE; any other code is recorded, and the rows read before it are
        // still returned.
        if (step != SQLITE_DONE)
            ADD_FAILURE() << "failed: " << sql << ": " << sqlite3_errmsg(db_);
        sqlite3_finalize(stmt);
        return result;
    }

    // Gives the first column of the first row, or empty text when there is no row; because NULL
    // also reads as empty, a caller cannot tell NULL from an empty value.
    std::string value(const std::string& sql, const std::vector<std::string>& params = {}) const
    {
        const auto all = rows(sql, params);
        return all.empty() || all.front().empty() ? std::string() : all.front().front();
    }

    long long count(const std::string& table) const
    {
        // The "0" prefix keeps stoll from throwing after a failed query: "0" alone gives 0, and
        // "0" + "42" gives 42. The table name is concatenated into the SQL, not bound.
        return std::stoll("0" + value("SELECT COUNT(*) FROM " + table));
    }

    // "name TYPE" per column in declared order, with " PK" for the primary key.
    std::vector<std::string> columns(const std::string& table) const
    {
        std::vector<std::string> result;
        // pk is "0" for a column outside the primary key and otherwise its position in the key, so
        // any non-zero value adds " PK"; for example ID, INTEGER, 1 becomes "ID INTEGER PK".
        for (const Row& r : rows("SELECT name, type, pk FROM pragma_table_info(?)", {table}))
            result.push_back(r[0] + " " + r[1] + (r[2] == "0" ? "" : " PK"));
        return result;
    }

private:
    sqlite3* db_ = nullptr;
};

// Builds the strings columns() produces: textColumns({"ID","Chapter"},"ID") gives {"ID INTEGER
// PK","Chapter TEXT"}. Without integerId, as for Mark and Recall, every column is TEXT and there
// is no key.
inline std::vector<std::string> textColumns(std::initializer_list<const char*> names,
                                            const char* integerId = nullptr)
{
    std::vector<std::string> result;
    for (const char* name : names)
        result.push_back(std::string(name) + (integerId && std::string(name) == integerId ? " INTEGER PK" : " TEXT"));
    return result;
}

// The eight tables with their columns in the order the program names them.
inline const std::vector<std::pair<std::string, std::vector<std::string>>>& expectedSchema()
{
    // Built once on first call. Column order matters, because columns() lists the columns in
    // declared order and the comparison is exact.
    static const std::vector<std::pair<std::string, std::vector<std::string>>> schema = {
        {"Questions", textColumns({"ID", "Question", "Answer", "QNUM", "A", "B", "C", "D", "Chapter", "Picture",
                                   "Call", "E", "picbox", "X", "Memo", "FF", "Elephant", "Snoop", "Photo",
                                   "D_Strip1", "Video", "Teach", "Remember", "XX"}, "ID")},
        {"Chapters", textColumns({"ID", "Chapter", "Line"}, "ID")},
        {"Settings1", textColumns({"ID", "fontmain", "fontbold", "fontItal", "fontColor", "backcolor", "balloon",
                                   "skin", "Images", "state", "Call", "Correct", "Incorrect", "Score", "Count",
                                   "Total", "Chapter", "Date1", "Time1", "User", "First"}, "ID")},
        {"Mark", textColumns({"ID", "Key", "XX"})},
        {"Clone", textColumns({"Date", "Time", "ID", "Question", "Answer", "QNUM", "A", "B", "C", "D", "Chapter",
                               "Picture", "Call", "E", "picbox", "X", "Memo", "Page", "FF", "Elephant", "Snoop",
                               "Clone", "Right", "Wrong", "Bookmark", "Total", "Score", "D_Strip1", "Video",
                               "Teach", "Remember", "XX", "MarkLast"}, "ID")},
        {"Recall", textColumns({"ID", "Chapter", "Time", "Count", "Correct", "Incorrect", "Score", "Call", "QNUM"})},
        {"Terms", textColumns({"ID", "terms", "def", "chapter"}, "ID")},
        {"Vocab", textColumns({"ID", "Terms", "Def", "Extra"}, "ID")},
    };
    return schema;
}

// The values Settings1.state may hold.
inline const std::set<std::string>& answerModes()
{
    static const std::set<std::string> modes = {"Use Answer Button", "Bypass Answer Button", "Turbo-Answer",
                                                "Don't Tell Me How I'm Doing", "Show Only Correct Answer"};
    return modes;
}

// What every bank file holds whatever its questions: the schema, numbering,
// chapter rows, reset state and seed rows the program relies on.
inline void expectWellFormedBank(const BankFile& bank)
{
    // On failure this returns from the function, so no later query runs against an unopened bank.
    ASSERT_TRUE(bank.isOpen());
    std::vector<std::string> tables;
    // Ordering by name makes the comparison independent of creation order; any extra table shows
    // up as a difference.
    for (const Row& r : bank.rows("SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY name"))
        tables.push_back(r[0]);
    EXPECT_EQ(tables, (std::vector<std::string>{"Chapters", "Clone", "Mark", "Questions", "Recall", "Settings1",
                                                "Terms", "Vocab"}));
    for (const auto& [table, columns] : expectedSchema())
        EXPECT_EQ(bank.columns(table), columns) << table;

    // Table order: Call counts 1..N over the bank, QNUM 1..n within each chapter.
    const auto questions = bank.rows(
        "SELECT Call, QNUM, UPPER(Chapter), Answer, FF, X, E, Elephant, Snoop, XX, Remember, Picture, Video,"
        " Question, A, B, C, D FROM Questions ORDER BY rowid");
    // Keyed by the uppercased chapter, so "Ventilation" and "VENTILATION" share one running QNUM
    // count.
    std::map<std::string, int> perChapter;
    // Columns 5 to 12 (X, E, Elephant, Snoop, XX, Remember, Picture, Video) must all be empty
    // except Remember, which must be "R".
    const Row resetState{"", "", "", "", "", "R", "", ""};
    int reported = 0;
    // Reporting stops after ten bad rows, and the rows after that are not checked.
    for (std::size_t i = 0; i < questions.size() && reported < 10; ++i) {
        const Row& q = questions[i];
        std::string problem;
        // Call must be the 1-based row position as text, so the third row needs "3"; "03" fails.
        if (q[0] != std::to_string(i + 1))
            problem += " Call " + q[0];
        // The count is raised before the comparison, so a chapter's first question must have QNUM
        // "1" even when chapters interleave.
        if (q[1] != std::to_string(++perChapter[q[2]]))
            problem += " QNUM " + q[1];
        if (q[3].size() != 1 || q[3] < "A" || q[3] > "D")
            problem += " Answer '" + q[3] + "'";
        if (q[4] != "1" && q[4] != "2")
            problem += " FF '" + q[4] + "'";
        if (Row(q.begin() + 5, q.begin() + 13) != resetState)
            problem += " not in the reset state";
        // Columns 13 to 17 are the question and its four options.
        if (std::any_of(q.begin() + 13, q.end(), [](const std::string& t) { return t.empty(); }))
            problem += " empty question or option";
        if (!problem.empty()) {
            ADD_FAILURE() << "question row " << i + 1 << " (" << q[13] << "):" << problem;
            ++reported;
        }
    }

    // Every question's chapter has exactly one Chapters row, matched as the program matches keys.
    const auto chapterKeys = bank.rows("SELECT UPPER(Chapter), COUNT(*) FROM Chapters GROUP BY UPPER(Chapter)");
    // Grouping by UPPER catches two rows that differ only in letter case.
    for (const Row& r : chapterKeys)
        EXPECT_EQ(r[1], "1") << "duplicate chapter " << r[0];
    EXPECT_EQ(bank.value("SELECT COUNT(*) FROM Questions WHERE UPPER(Chapter) NOT IN"
                         " (SELECT UPPER(Chapter) FROM Chapters)"), "0");
    // A chapter row must have an empty Line and a non-empty name.
    EXPECT_EQ(bank.value("SELECT COUNT(*) FROM Chapters WHERE Line <> '' OR Chapter = ''"), "0");

    // Mark row k holds "k", unmarked, with room beyond the bank's questions.
    EXPECT_EQ(bank.count("Mark"), bank.count("Questions") + bank::kSpareMarkRows);
    // Row k must hold "k": the cast is needed because ID is a TEXT column. An empty XX means
    // unmarked.
    EXPECT_EQ(bank.value("SELECT COUNT(*) FROM Mark WHERE ID <> CAST(rowid AS TEXT) OR XX <> ''"), "0");
    // Numbering starts at 1, not 0.
    EXPECT_EQ(bank.value("SELECT ID FROM Mark ORDER BY rowid LIMIT 1"), "1");

    const auto settings = bank.rows("SELECT fontmain, fontbold, fontItal, fontColor, backcolor, skin, state,"
                                    " Correct, Score, Chapter, balloon FROM Settings1");
    // Stops here unless there is exactly one row, since s would otherwise read a missing row.
    ASSERT_EQ(settings.size(), 1u);
    const Row& s = settings.front();
    EXPECT_EQ((Row{s[0], s[1], s[2]}), (Row{"System", "0", "10"}));
    // A colour such as "#1A2B3C"; regex_match must match the whole text.
    const std::regex colour("#[0-9A-Fa-f]{6}");
    EXPECT_TRUE(std::regex_match(s[3], colour)) << s[3];
    EXPECT_TRUE(std::regex_match(s[4], colour)) << s[4];
    EXPECT_FALSE(s[5].empty());
    EXPECT_TRUE(answerModes().count(s[6])) << s[6];
    // Correct, Score, Chapter and balloon start empty.
    EXPECT_EQ((Row{s[7], s[8], s[9], s[10]}), (Row{"", "", "", ""}));

    const std::string mode = bank.value("select Count from Recall");   // the program reads the first row
    EXPECT_TRUE(mode == "Max" || mode == "Normal") << mode;
    EXPECT_EQ(bank.count("Clone"), 0);
    EXPECT_EQ(bank.count("Vocab"), 0);
}

// Tools are built beside the test programs.
inline QString toolPath(const char* name)
{
    // Relative to the running test program's folder, not the working directory.
    return QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromUtf8(name));
}

inline QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    // A missing file gives empty bytes, which compare unequal to any expected non-empty content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace banktest
