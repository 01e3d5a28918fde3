/*
 * Builds a new question bank file with SQLite. buildBank claims the name by exclusive creation and
 * opens that empty file. fillBank then runs, in one transaction, the schema, the seed, a content
 * writer, the finish script and the Mark rows. Any failure rolls back, closes and deletes the
 * file. The content writer is either the embedded sample scripts or writeSyntheticContent, which
 * generates numbered chapters, questions and glossary terms through reusable prepared inserts. The
 * first failing step writes its reason into the shared error string.
 */
#include "bank/BankBuilder.h"

#include "bank/EmbeddedSql.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <system_error>

namespace bank {
namespace {

using ContentWriter = std::function<bool(sqlite3*, std::string&)>;

bool runScript(sqlite3* db, const char* sql, const std::string& what, std::string& error)
{
    char* message = nullptr;
    // sqlite3_exec runs every statement in the string. On failure, message is allocated by SQLite
    // and must be freed; sqlite3_free accepts null.
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK)
        return true;
    // Uses the connection's message when exec gave none. The prefix names the step, e.g.
    // "schema.sql: …".
    error = what + ": " + (message ? message : sqlite3_errmsg(db));
    sqlite3_free(message);
    return false;
}

// One prepared insert, re-run with new values; every value is bound as text.
class Insert {
public:
    Insert(sqlite3* db, const char* sql) : db_(db)
    {
        // A failed prepare leaves stmt_ null. The constructor cannot return the failure, so run
        // reports it on every call instead.
        if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK)
            stmt_ = nullptr;
    }
    ~Insert() { sqlite3_finalize(stmt_); }
    Insert(const Insert&) = delete;
    Insert& operator=(const Insert&) = delete;

    bool run(std::initializer_list<std::string_view> values, std::string& error)
    {
        if (!stmt_) {
            error = std::string("cannot prepare insert: ") + sqlite3_errmsg(db_);
            return false;
        }
        // Resetting lets the same statement run again. Every run rebinds from ?1 upward, replacing
        // the previous values.
        sqlite3_reset(stmt_);
        int index = 1;
        // A default string_view has null data(); passing "" binds empty text instead of NULL.
        // SQLITE_TRANSIENT makes SQLite copy each value, so temporaries in the list may die after
        // the call.
        for (std::string_view value : values)
            sqlite3_bind_text(stmt_, index++, value.data() ? value.data() : "",
                              static_cast<int>(value.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(stmt_) == SQLITE_DONE)
            return true;
        error = std::string("insert failed: ") + sqlite3_errmsg(db_);
        return false;
    }

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

// The exclusive create is what guarantees an existing bank is never opened
// for writing, even one that appears between a check and the open.
bool claimNewFile(const std::string& path, std::string& error)
{
    // The "x" mode fails when the name already exists, and errno then tells that case apart from
    // other failures.
    std::FILE* file = std::fopen(path.c_str(), "wbx");
    if (!file) {
        const int reason = errno;
        error = reason == EEXIST ? "\"" + path + "\" already exists; it was left as it is"
                                 : "cannot create \"" + path + "\": " + std::strerror(reason);
        return false;
    }
    // The empty file is left as the claim; SQLite opens it next and builds the database inside it.
    std::fclose(file);
    return true;
}

// One Mark row per question plus room for the questions a user adds: the
// program never adds Mark rows itself, and a drill set cannot outgrow them.
bool insertMarkRows(sqlite3* db, std::string& error)
{
    sqlite3_stmt* stmt = nullptr;
    // The recursive count yields 1 up to the number of questions plus the spares. With 10
    // questions, this inserts IDs "1" to "2010" with NULL Key.
    const char* sql =
        "WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n"
        "  WHERE k < (SELECT COUNT(*) FROM Questions) + ?)"
        " INSERT INTO Mark (ID, Key, XX) SELECT CAST(k AS TEXT), NULL, '' FROM n";
    // The && chain stops at the first failing call, so the error message belongs to that call.
    // stmt is finalized whether or not it was prepared.
    bool ok = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK
        && sqlite3_bind_int(stmt, 1, kSpareMarkRows) == SQLITE_OK
        && sqlite3_step(stmt) == SQLITE_DONE;
    if (!ok)
        error = std::string("Mark rows: ") + sqlite3_errmsg(db);
    sqlite3_finalize(stmt);
    return ok;
}

bool fillBank(sqlite3* db, const ContentWriter& writeContent, std::string& error)
{
    if (!runScript(db, "BEGIN", "begin", error))
        return false;
    // Order matters: content needs the schema, and insertMarkRows counts the Questions rows, so it
    // must run after the content and finish script. The chain stops at the first failure, whose
    // message stays in error.
    const bool ok = runScript(db, embedded::schemaSql, "schema.sql", error)
        && runScript(db, embedded::seedSql, "seed.sql", error)
        && writeContent(db, error)
        && runScript(db, embedded::finishSql, "finish.sql", error)
        && insertMarkRows(db, error)
        && runScript(db, "COMMIT", "commit", error);
    if (!ok)
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return ok;
}

bool buildBank(const std::string& path, const ContentWriter& writeContent, std::string* errorOut)
{
    std::string error;
    if (path.empty()) {
        error = "no file name given";
    } else if (claimNewFile(path, error)) {
        sqlite3* db = nullptr;
        // There is no SQLITE_OPEN_CREATE flag, so only the file just claimed can be opened.
        bool ok = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
        if (!ok)
            error = "cannot open \"" + path + "\": " + (db ? sqlite3_errmsg(db) : "out of memory");
        else
            ok = fillBank(db, writeContent, error);
        // Close runs even after a failed open, releasing any handle it returned. A close failure
        // is reported only when every earlier step succeeded.
        if (sqlite3_close(db) != SQLITE_OK && ok) {
            error = "cannot close \"" + path + "\"";
            ok = false;
        }
        if (ok)
            return true;
        // Any failure after the claim deletes the file, ignoring errors there, so no partial bank
        // remains.
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }
    // Errors from an empty path or a failed claim arrive here too, with no file touched.
    if (errorOut)
        *errorOut = error;
    return false;
}

bool writeSampleContent(sqlite3* db, std::string& error)
{
    // Runs the embedded files in array order. A failure is prefixed with the file's name.
    for (std::size_t i = 0; i < embedded::sampleFileCount; ++i) {
        const embedded::SqlFile& file = embedded::sampleFiles[i];
        if (!runScript(db, file.text, file.name, error))
            return false;
    }
    return true;
}

std::string padded(int number, int width)
{
    std::string text = std::to_string(number);
    // Left-pads with zeros to width digits: padded(7, 3) is "007", while padded(1234, 3) stays
    // "1234".
    return std::string(text.size() < std::size_t(width) ? width - text.size() : 0, '0') + text;
}

bool writeSyntheticContent(sqlite3* db, int questions, int chapters, std::string& error)
{
    static constexpr const char* topics[] = {"hose", "ladder", "pump", "hydrant",
                                             "nozzle", "roof", "smoke", "radio"};
    static constexpr const char* markers[] = {"", " NTQ", " CodeRQ", " SCQ"};
    static constexpr int glossarySize = 100;

    // Each insert is prepared once and rerun for every row.
    Insert chapterRow(db, "INSERT INTO Chapters (Chapter, Line) VALUES (?, '')");
    Insert questionRow(db,
        "INSERT INTO Questions (Chapter, QNUM, Call, FF, Answer, Question, A, B, C, D, Memo, Teach)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    Insert termRow(db, "INSERT INTO Terms (terms, def, chapter) VALUES (?, ?, ?)");

    for (int c = 1; c <= chapters; ++c)
        if (!chapterRow.run({"Chapter " + std::to_string(c)}, error))
            return false;

    // Chapter c holds questions/chapters questions, the first questions%chapters one more.
    int call = 0;
    for (int c = 1; c <= chapters; ++c) {
        const std::string chapter = "Chapter " + std::to_string(c);
        // With 10 questions and 3 chapters, each chapter gets 3 and chapter 1 gets one more. Calls
        // 1–4, 5–7 and 8–10 land in chapters 1–3, and n restarts at 1 in each chapter.
        const int inChapter = questions / chapters + (c <= questions % chapters ? 1 : 0);
        for (int n = 1; n <= inChapter; ++n) {
            ++call;
            const std::string k = std::to_string(call);
            // Answers cycle A, B, C, D with call, so calls 1 and 5 are both A.
            const char answer = "ABCD"[(call - 1) % 4];
            const std::string topic = topics[call % 8];
            std::string options[4];
            for (int o = 0; o < 4; ++o) {
                const char letter = char('A' + o);
                options[o] = std::string(1, letter) + " for question " + k + ": the "
                    + (letter == answer ? "right" : "wrong") + " statement about the " + topic + ".";
            }
            // Every eleventh question's fourth option becomes "All of the above.", whatever its
            // answer letter.
            if (call % 11 == 0)
                options[3] = "All of the above.";
            // Every fifth question gets a memo, and the marker cycles with call / 5: call 5 gets "
            // NTQ", 10 " CodeRQ" and 15 " SCQ".
            const std::string memo = call % 5 == 0 ? "Note on question " + k + "." + markers[(call / 5) % 4] : "";
            const std::string teach = call % 7 == 0 ? "Teach text for question " + k + "." : "";
            const std::string question = "Question " + k + " (" + chapter + ", number " + std::to_string(n)
                + "): which statement about the crew's " + topic + " is correct?";
            // FF alternates between "1" for odd calls and "2" for even ones. The answer is bound
            // as a one-character view of the local char.
            if (!questionRow.run({chapter, std::to_string(n), k, call % 2 == 0 ? "2" : "1",
                                  std::string_view(&answer, 1), question,
                                  options[0], options[1], options[2], options[3], memo, teach},
                                 error))
                return false;
        }
    }

    // Terms 001 to 100 are dealt round the chapters. With 3 chapters, terms 1, 4, 7… go to Chapter
    // 1.
    for (int t = 1; t <= glossarySize; ++t) {
        const std::string number = padded(t, 3);
        if (!termRow.run({"Term " + number,
                          "Definition of term " + number + ", a generated glossary entry.",
                          "Chapter " + std::to_string((t - 1) % chapters + 1)},
                         error))
            return false;
    }
    return true;
}

} // namespace

bool writeSampleBank(const std::string& path, std::string* error)
{
    return buildBank(path, writeSampleContent, error);
}

bool writeSyntheticBank(const std::string& path, int questions, int chapters, std::string* error)
{
    // Requiring at least one chapter keeps the division and modulo in writeSyntheticContent
    // defined. Zero questions still gives chapters and a glossary. No file is created on this
    // early return.
    if (questions < 0 || chapters < 1) {
        if (error)
            *error = "a bank needs zero or more questions and at least one chapter (got "
                + std::to_string(questions) + " questions, " + std::to_string(chapters) + " chapters)";
        return false;
    }
    // The lambda copies questions and chapters, so the writer needs nothing from this frame.
    return buildBank(path,
                     [=](sqlite3* db, std::string& e) { return writeSyntheticContent(db, questions, chapters, e); },
                     error);
}

} // namespace bank
