/*
 * Turns the drill window's named queries into SQL over the bank's Questions, Mark, Chapters,
 * Settings1, Clone and Recall tables, and hands each to a data::Database. Most reads go through a
 * small helper that returns a default-built Read when no connection is given, and writes go
 * through one that gives false. Two reads, wholeBank and sessionMarks, use the connection's lazy
 * selects instead. A drill set is chosen as a pair of statements: one over the whole bank and one
 * with a bound chapter key. The rest read named columns of a set's current row into plain structs,
 * or build a Clone row from a question and a tally.
 */
#include "data/DrillQueries.h"
#include "data/ColumnTable.h"

namespace data {

namespace {

// A null connection never reaches the bank; the statements here are Latin-1 literals, so
// fromLatin1 keeps them exactly as written.
Read<RecordSet> select(const DatabasePtr& db, const char* sql, const Params& params = {})
{
    return db ? db->SQLSelect(QString::fromLatin1(sql), params) : Read<RecordSet>();
}

// A null connection counts as a failed write, the same false a refused statement gives.
bool execute(const DatabasePtr& db, const char* sql, const Params& params = {})
{
    return db && db->SQLExecute(QString::fromLatin1(sql), params);
}

// One whole table, with no where or order clause: the only form SQLSelectCellsWhenReached accepts.
// A clause added here would break wholeBank.
const char* const kWholeBank =
    "select ID, Question, Answer, QNUM, A, B, C, D, Chapter, Picture, Call, E, picbox, X, Memo, FF, "
    "Elephant, Snoop, Photo, D_Strip1, Video, Teach, Remember, XX from Questions";
// UPPER on both sides matches keys without regard to letter case, so "ch1" finds a chapter stored
// as "CH1".
const char* const kChapter = "SELECT * FROM Questions WHERE UPPER(Chapter) = UPPER(?)";

// A drill set's two statements. The chapter one has a single "?" for the key; the bank one takes
// no values.
struct SetStatements {
    const char* bank;
    const char* chapter;
};

// Each chapter statement is its bank statement's filter plus the chapter test, so a set's chapter
// rows are always among its bank rows.
SetStatements statementsOf(DrillSet set)
{
    switch (set) {
    case DrillSet::Incorrect:
        return {"SELECT * FROM Questions WHERE UPPER(X) = 'X'",
                "SELECT * FROM Questions WHERE UPPER(X) = 'X' And UPPER(Chapter) = UPPER(?)"};
    case DrillSet::Elephant:
        return {"SELECT * FROM Questions WHERE UPPER(Elephant) = 'X'",
                "SELECT * FROM Questions WHERE UPPER(Elephant) = 'X' And UPPER(Chapter) = UPPER(?)"};
    case DrillSet::Level1:
        return {"SELECT * FROM Questions WHERE UPPER(FF) = '1'",
                "SELECT * FROM Questions WHERE UPPER(FF) = '1' And UPPER(Chapter) = UPPER(?)"};
    case DrillSet::Level2:
        return {"SELECT * FROM Questions WHERE UPPER(FF) = '2'",
                "SELECT * FROM Questions WHERE UPPER(FF) = '2' And UPPER(Chapter) = UPPER(?)"};
    case DrillSet::Stored:
        return {kWholeBank, kChapter};
    // The same columns as kWholeBank, but the order clause keeps it off the lazy read; each call
    // shuffles anew.
    case DrillSet::RandomOrder:
        return {"select ID, Question, Answer, QNUM, A, B, C, D, Chapter, Picture, Call, E, picbox, X, "
                "Memo, FF, Elephant, Snoop, Photo, D_Strip1, Video, Teach, Remember, XX from Questions "
                "order by random()",
                "SELECT * FROM Questions WHERE UPPER(Chapter) = UPPER(?) order by random()"};
    case DrillSet::Unanswered:
        return {"SELECT * FROM Questions WHERE UPPER(Remember) = 'R'",
                "SELECT * FROM Questions WHERE UPPER(Remember) = 'R' And UPPER(Chapter) = UPPER(?)"};
    }
    // Reached only with a value outside the enum; it falls back to the Stored pair.
    return {kWholeBank, kChapter};
}

} // namespace

// The drill's largest set: its first question is shown long before a walk
// could reach its last.
Read<RecordSet> wholeBank(const DatabasePtr& db)
{
    // The only select here whose cells are read when a move reaches them. Every other set is
    // copied whole by SQLSelect.
    return db ? db->SQLSelectCellsWhenReached(QString::fromLatin1(kWholeBank)) : Read<RecordSet>();
}
Read<RecordSet> allQuestions(const DatabasePtr& db) { return select(db, "SELECT * FROM Questions"); }
Read<RecordSet> chapterQuestions(const DatabasePtr& db, const QString& key) { return select(db, kChapter, {key}); }

Read<RecordSet> drillSetOfBank(const DatabasePtr& db, DrillSet set)
{
    // Stored goes through wholeBank for its lazy read. Every other set, RandomOrder included, runs
    // its bank statement through SQLSelect.
    return set == DrillSet::Stored ? wholeBank(db) : select(db, statementsOf(set).bank);
}

Read<RecordSet> drillSetOfChapter(const DatabasePtr& db, DrillSet set, const QString& key)
{
    // The key binds to the chapter statement's single "?"; Stored uses kChapter here, read whole.
    return select(db, statementsOf(set).chapter, {key});
}

Read<RecordSet> questionsTagged(const DatabasePtr& db, const QString& marker)
{
    // The marker is wrapped in "%" and bound, so "ch3" matches Memo "see ch3 later".
    return select(db, "SELECT * FROM Questions WHERE (Memo) Like ?", {QLatin1Char('%') + marker + QLatin1Char('%')});
}

Read<RecordSet> searchQuestions(const DatabasePtr& db, const QString& text)
{
    // ?1 is bound once and read by all six tests, so one value serves every column: "cat" becomes
    // "%cat%" and also matches "Concatenate" in A.
    return select(db,
                  "SELECT * FROM Questions WHERE (Question) Like ?1 Or (A) Like ?1 Or (B) Like ?1 "
                  "Or (C) Like ?1 Or (D) Like ?1 Or (Memo) Like ?1",
                  {QLatin1Char('%') + text + QLatin1Char('%')});
}

Read<RecordSet> randomFromChapter(const DatabasePtr& db, const QString& key, int count)
{
    // The key fills the first "?" and count the limit. In SQLite a negative limit sets no bound.
    return select(db, "select * from Questions WHERE UPPER(Chapter) = UPPER(?) order by random() limit ?",
                  {key, count});
}

Read<RecordSet> randomFromBank(const DatabasePtr& db, int count)
{
    return select(db, "select * from Questions order by random() limit ?", {count});
}

Read<RecordSet> randomFromChapters(const DatabasePtr& db, const QStringList& chapters, int count)
{
    // One "UPPER(?)" per chapter, names trimmed: {" A", "b"} gives "in (UPPER(?),UPPER(?))" bound
    // to "A", "b", count.
    Params params;
    QStringList marks;
    for (const QString& chapter : chapters) {
        params.emplace_back(chapter.trimmed());
        marks << QStringLiteral("UPPER(?)");
    }
    // With no chapters, one empty key is bound, so the in-list always holds one entry.
    if (params.empty()) {
        params.emplace_back(QString());
        marks << QStringLiteral("UPPER(?)");
    }
    // Bound last, after every chapter, to fill the trailing limit.
    params.emplace_back(count);
    const QString sql = QStringLiteral("select * from questions where UPPER(chapter) in (") +
                        marks.join(QLatin1Char(',')) + QStringLiteral(") order by random() limit ?");
    // The statement is built at run time, so it skips the const char* helper but makes the same
    // null check.
    return db ? db->SQLSelect(sql, params) : Read<RecordSet>();
}

// These updates have no where clause and write every row; outside a Transaction each commits at
// once.
bool clearQuestionMemory(const DatabasePtr& db) { return execute(db, "update Questions set X=''"); }
bool resetAnswerMarkers(const DatabasePtr& db) { return execute(db, "update Questions set Remember='R'"); }
bool clearHighScores(const DatabasePtr& db) { return execute(db, "update Chapters set Line=''"); }
bool clearElephantMemory(const DatabasePtr& db) { return execute(db, "update Questions set Elephant=''"); }
bool clearSnoopMemory(const DatabasePtr& db) { return execute(db, "update Questions set Snoop=''"); }

Read<RecordSet> sessionMarks(const DatabasePtr& db)
{
    return db ? db->SQLSelectAsWalked(QStringLiteral("select ID, Key, XX from Mark")) : Read<RecordSet>();
}

// Rows whose XX is already empty are left unwritten.
bool clearSessionMarks(const DatabasePtr& db) { return execute(db, "update Mark set XX='' WHERE XX <> ''"); }

Read<long long> countSessionMarkRows(const DatabasePtr& db)
{
    // readNumber gives the count cell, or 0 when there is no row.
    return readNumber(db, QStringLiteral("SELECT COUNT(*) AS n FROM Mark"));
}

// Example: first 3 and last 5 insert IDs "3", "4", "5" (as text) with a null Key and an empty XX.
// With first 6 and last 5, the seed row 6 fails k <= 5 and nothing is inserted.
bool addSessionMarkRows(const DatabasePtr& db, int first, int last)
{
    // The recursion stops at the bank's question count, whatever it is
    // given: a bound that arrived as text would never end `k < ?` (a number
    // is less than any text), and the insert would fill the disk.
    return execute(db,
                   "WITH RECURSIVE n(k) AS (SELECT CAST(?1 AS INTEGER) UNION ALL SELECT k + 1 FROM n "
                   "WHERE k < CAST(?2 AS INTEGER) LIMIT (SELECT COUNT(*) FROM Questions)) "
                   "INSERT INTO Mark (ID, Key, XX) SELECT CAST(k AS TEXT), NULL, '' FROM n WHERE k <= CAST(?2 AS INTEGER)",
                   {first, last});
}

Read<RecordSet> settingsRow(const DatabasePtr& db) { return select(db, "SELECT * FROM Settings1"); }
// Only these three columns, in this order, so chapter sets have exactly ID, Chapter and Line.
Read<RecordSet> chapterList(const DatabasePtr& db) { return select(db, "select ID, Chapter, Line from Chapters"); }

Read<RecordSet> chapterHighScore(const DatabasePtr& db, const QString& key)
{
    return select(db, "SELECT Line FROM Chapters WHERE UPPER(Chapter) = UPPER(?)", {key});
}

namespace {

// Each shown text beside the column that stores it.
constexpr Column<QuestionShown, QString> kShownColumns[] = {
    {"Question", &QuestionShown::question}, {"A", &QuestionShown::a},
    {"B", &QuestionShown::b},               {"C", &QuestionShown::c},
    {"D", &QuestionShown::d},               {"Answer", &QuestionShown::answer},
    {"Chapter", &QuestionShown::chapter},   {"QNUM", &QuestionShown::qnum},
    {"Call", &QuestionShown::call},         {"FF", &QuestionShown::level},
    {"Memo", &QuestionShown::notes},        {"X", &QuestionShown::x},
    {"Elephant", &QuestionShown::elephant}, {"E", &QuestionShown::e},
    {"Snoop", &QuestionShown::snoop},       {"Remember", &QuestionShown::remember},
    {"Teach", &QuestionShown::teach},       {"Picture", &QuestionShown::picture},
    {"Video", &QuestionShown::video},
};

} // namespace

// Each kShownColumns pair names the stored column that fills a member. Note that FF fills level
// and Memo fills notes.
QuestionShown readQuestionShown(const RecordSet* rs) { return readColumns(rs, kShownColumns); }

// Changes only the set's current row; storing it is left to the caller.
void assignSessionMark(RecordSet& rs, const QString& mark) { rs.setField(QStringLiteral("XX"), mark); }

SessionMark readSessionMark(const RecordSet* rs)
{
    if (!rs)
        return {};
    // ID, then XX, in the order of SessionMark's members.
    return {rs->Field(QStringLiteral("ID")), rs->Field(QStringLiteral("XX"))};
}

// A walk looks the name up once and reads ID by index for each row.
int sessionMarkIdColumn(const RecordSet& rs) { return rs.columnIndex(QStringLiteral("ID")); }

SavedSessionRow readSavedSessionRow(const RecordSet* rs)
{
    if (!rs)
        return {};
    const auto read = [&](const char* column) { return rs->Field(QString::fromLatin1(column)); };
    // The brace list must follow SavedSessionRow's member order: bookmark, time, date, chapter,
    // score, markLast, call, teach, right, wrong.
    return {read("Bookmark"), read("Time"), read("Date"),  read("Chapter"),
            read("Score"),    read("MarkLast"), read("Call"), read("Teach"),
            read("Right"),    read("Wrong")};
}

Read<RecordSet> savedSessionRows(const DatabasePtr& db)
{
    return select(db,
                  "select Date, Time, ID, Question, Answer, QNUM, A, B, C, D, Chapter, Picture, Call, E, picbox, X, "
                  "Memo, Page, FF, Elephant, Snoop, Clone, Right, Wrong, Bookmark, Total, Score, D_Strip1, Video, "
                  "Teach, Remember, XX from Clone");
}

Read<RecordSet> savedSessionNumbering(const DatabasePtr& db)
{
    // The same as savedSessionRows, with MarkLast added at the end.
    return select(db,
                  "select Date, Time, ID, Question, Answer, QNUM, A, B, C, D, Chapter, Picture, Call, E, picbox, X, "
                  "Memo, Page, FF, Elephant, Snoop, Clone, Right, Wrong, Bookmark, Total, Score, D_Strip1, Video, "
                  "Teach, Remember, XX, MarkLast from Clone");
}

Read<RecordSet> savedSession(const DatabasePtr& db, const QString& id)
{
    return select(db, "SELECT * FROM Clone WHERE UPPER(Bookmark) = UPPER(?)", {id});
}

bool deleteSavedSession(const DatabasePtr& db, const QString& id)
{
    return execute(db, "DELETE FROM Clone WHERE UPPER(Bookmark) = UPPER(?)", {id});
}

bool deleteAllSavedSessions(const DatabasePtr& db) { return execute(db, "DELETE FROM Clone"); }

Read<RecordSet> oldSession(const DatabasePtr& db, const QString& id)
{
    return select(db, "SELECT * FROM Recall WHERE UPPER(ID) = UPPER(?)", {id});
}

QString questionNumber(const RecordSet* rs, bool inBank)
{
    // Call numbers a question across the bank; QNUM numbers it within its chapter.
    return rs ? rs->Field(inBank ? QStringLiteral("Call") : QStringLiteral("QNUM")) : QString();
}

bool addSavedSessionRow(const DatabasePtr& db, const RecordSet& question, const SavedSessionTally& tally)
{
    DatabaseRecord rec;
    const auto copy = [&](const char* column) {
        rec.Column(QString::fromLatin1(column), question.Field(QString::fromLatin1(column)).trimmed());
    };
    const auto put = [&](const char* column, const QString& value) {
        rec.Column(QString::fromLatin1(column), value.trimmed());
    };
    // These are copied from the question's current row and trimmed. Each name must be a Clone
    // column, or InsertRecord fails.
    for (const char* column : {"Question", "Answer", "QNUM", "Call", "A", "B", "C", "D", "Chapter", "Memo"})
        copy(column);
    put("Right", tally.right);
    put("Wrong", tally.wrong);
    put("Date", tally.date);
    put("Time", tally.time);
    copy("Picture");
    copy("Video");
    put("Score", tally.score);
    put("Bookmark", tally.bookmark);
    put("MarkLast", tally.markLast);
    copy("Teach");
    // db is used without the null check the other writes make, so the caller must pass a
    // connection.
    return db->InsertRecord(QStringLiteral("Clone"), rec);
}

} // namespace data
