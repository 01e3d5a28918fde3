#pragma once
#include "data/Database.h"
#include "data/RecordSet.h"

#include <QString>
#include <QStringList>

// The statements of the drill window, as named queries over the bank. Every
// value goes in as a bound parameter; chapter keys compare as
// UPPER(Chapter) = UPPER(?), so letter case and quotes in a name are safe.
// A select gives its rows or a refusal when the bank rejects it; a write gives false.
namespace data {

// --- questions ---------------------------------------------------------------------
// A drill set's question as the drill window shows it (Questions rows, or the
// Clone rows of a loaded session). Empty with no set or no current row.
struct QuestionShown {
    QString question, a, b, c, d, answer, chapter, qnum, call, level, notes, x, elephant, e, snoop, remember,
        teach, picture, video;
};
[[nodiscard]] QuestionShown readQuestionShown(const RecordSet* rs);
// Assigns the session mark (XX) of the current row; the caller edits and updates.
void assignSessionMark(RecordSet& rs, const QString& mark);

// Every question, in the column order the drill window reads.
[[nodiscard]] Read<RecordSet> wholeBank(const DatabasePtr& db);
// Every question, all columns.
[[nodiscard]] Read<RecordSet> allQuestions(const DatabasePtr& db);
// The questions of one chapter.
[[nodiscard]] Read<RecordSet> chapterQuestions(const DatabasePtr& db, const QString& key);

// The named drill sets of the Questions menu and the contents window's entries.
enum class DrillSet {
    Incorrect,     // remembered as wrongly answered (X)
    Elephant,      // in the Elephant memory
    Level1,        // level 1 questions (FF)
    Level2,        // level 2 questions
    Stored,        // every question, in stored order
    RandomOrder,   // every question, shuffled
    Unanswered,    // not answered since the last reset (Remember 'R')
};
[[nodiscard]] Read<RecordSet> drillSetOfBank(const DatabasePtr& db, DrillSet set);
[[nodiscard]] Read<RecordSet> drillSetOfChapter(const DatabasePtr& db, DrillSet set, const QString& key);

// The questions whose notes hold `marker`, over the whole bank.
[[nodiscard]] Read<RecordSet> questionsTagged(const DatabasePtr& db, const QString& marker);
// The questions whose text, options or notes hold `text` ("%" and "_" stay wildcards).
[[nodiscard]] Read<RecordSet> searchQuestions(const DatabasePtr& db, const QString& text);

// Random tests of `count` questions.
[[nodiscard]] Read<RecordSet> randomFromChapter(const DatabasePtr& db, const QString& key, int count);
[[nodiscard]] Read<RecordSet> randomFromBank(const DatabasePtr& db, int count);
// From several chapters, matched without regard to letter case; none chosen is an empty test.
[[nodiscard]] Read<RecordSet> randomFromChapters(const DatabasePtr& db, const QStringList& chapters, int count);

// --- the memories kept in the bank ---------------------------------------------------
[[nodiscard]] bool clearQuestionMemory(const DatabasePtr& db);   // every X emptied
[[nodiscard]] bool resetAnswerMarkers(const DatabasePtr& db);    // every question unanswered again
[[nodiscard]] bool clearHighScores(const DatabasePtr& db);       // every chapter's Line emptied
[[nodiscard]] bool clearElephantMemory(const DatabasePtr& db);
[[nodiscard]] bool clearSnoopMemory(const DatabasePtr& db);

// --- session marks: row k of Mark stands for position k of the drill set -------------
// A Mark row as the drill window reads it: its identity and its mark (XX).
// Empty with no set or no current row.
struct SessionMark {
    QString id, mark;
};
[[nodiscard]] SessionMark readSessionMark(const RecordSet* rs);
// The index of a Mark row's identity for RecordSet::cell, looked up once for a walk.
[[nodiscard]] int sessionMarkIdColumn(const RecordSet& rs);
// Read as the cursor walks: a short drill set reads a page, not the table.
[[nodiscard]] Read<RecordSet> sessionMarks(const DatabasePtr& db);
[[nodiscard]] Read<long long> countSessionMarkRows(const DatabasePtr& db);
// Unmarks the marked rows; the others are not written.
[[nodiscard]] bool clearSessionMarks(const DatabasePtr& db);
// Adds the unmarked rows numbered first to last; never more rows than the
// bank has questions.
[[nodiscard]] bool addSessionMarkRows(const DatabasePtr& db, int first, int last);

// --- settings and chapters ------------------------------------------------------------
// The one Settings1 row: answer mode, text settings, skin, the last session.
[[nodiscard]] Read<RecordSet> settingsRow(const DatabasePtr& db);
// Every chapter: ID, Chapter, Line.
[[nodiscard]] Read<RecordSet> chapterList(const DatabasePtr& db);
// The high score (Line) of the chapters bearing a key.
[[nodiscard]] Read<RecordSet> chapterHighScore(const DatabasePtr& db, const QString& key);

// --- saved sessions (Clone) and old ones (Recall) -------------------------------------
// A saved-session row as the drill window reads it: the panel lists number,
// time, date, chapter and score; loading walks to the row whose call number
// is the one last shown, and offers its teaching. Empty with no set or no
// current row.
struct SavedSessionRow {
    QString bookmark, time, date, chapter, score, markLast, call, teach, right, wrong;
};
[[nodiscard]] SavedSessionRow readSavedSessionRow(const RecordSet* rs);

[[nodiscard]] Read<RecordSet> savedSessionRows(const DatabasePtr& db);
// The same with each row's last question shown (MarkLast), for the next session number.
[[nodiscard]] Read<RecordSet> savedSessionNumbering(const DatabasePtr& db);
[[nodiscard]] Read<RecordSet> savedSession(const DatabasePtr& db, const QString& id);
[[nodiscard]] bool deleteSavedSession(const DatabasePtr& db, const QString& id);
[[nodiscard]] bool deleteAllSavedSessions(const DatabasePtr& db);
[[nodiscard]] Read<RecordSet> oldSession(const DatabasePtr& db, const QString& id);
// The number of the current row's question: in the bank (Call) or in its
// chapter (QNUM); empty with no set or no current row.
[[nodiscard]] QString questionNumber(const RecordSet* rs, bool inBank);
// What a saved session's rows hold beside their question: the tally and the
// moment of saving, the session number and the question last shown.
struct SavedSessionTally {
    QString right, wrong, date, time, score, bookmark, markLast;
};
// Adds the saved-session row of the current question of `question` (a drill
// set's row of Questions), its texts trimmed.
[[nodiscard]] bool addSavedSessionRow(const DatabasePtr& db, const RecordSet& question, const SavedSessionTally& tally);

} // namespace data
