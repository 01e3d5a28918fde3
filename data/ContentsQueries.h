#pragma once
#include "data/Database.h"
#include "data/RecordSet.h"

#include <QString>
#include <QStringList>
#include <future>
#include <optional>
#include <utility>

// The statements of the contents window, as named queries over the bank.
// A read gives its value or a refusal (Read), never an empty answer for a
// bank that would not answer.
// A chapter is named as the user sees it; names compare as
// UPPER(Chapter) = UPPER(?), as the chapter key does everywhere.
namespace data {

// Counted by the database.
[[nodiscard]] Read<long long> countBank(const DatabasePtr& db);
[[nodiscard]] Read<long long> countChapter(const DatabasePtr& db, const QString& chapter);

// The figures the contents window shows of a chapter or of the whole bank.
struct ChapterStatistics {
    long long bank = 0;                // questions in the bank
    long long questions = 0;           // in the chapter (the bank for the whole bank)
    long long unanswered = 0;          // not answered since the last reset
    long long answered = 0;            // answered since the last reset
    long long answeredCorrectly = 0;   // of those, not remembered as wrong
    QStringList incorrect;             // texts of the questions remembered as wrong, in stored order
};
// Gathered in one statement: one pass over the questions (and a count of the
// bank for a chapter).
[[nodiscard]] Read<ChapterStatistics> chapterStatistics(const DatabasePtr& db, const QString& key, bool wholeBank);

// The last session's chapter (the key the contents window opens on) and its
// figures, read on a connection and a thread of their own while the window
// builds itself; `isWholeBank` tells the key that stands for the whole bank.
// No figures when the bank cannot be read there: the window reads them
// itself. That thread tells the user nothing: what its connection or reads
// met (a damaged bank, one locked by another program) comes back as
// `trouble` with SQLite's `words`, for the GUI thread to tell
// (reportBankTrouble).
struct OpeningStatistics {
    QString key;
    ChapterStatistics figures;
};
struct OpeningRead {
    std::optional<OpeningStatistics> statistics;
    BankTrouble trouble = BankTrouble::None;
    QString words;
};
[[nodiscard]] std::future<OpeningRead> openingStatistics(const QString& bankPath, bool (*isWholeBank)(const QString& key));

// "Reset Stats": every question of the chapter `key` (or of the bank)
// unanswered again and out of the Question Memory.
[[nodiscard]] bool resetStatistics(const DatabasePtr& db, const QString& key, bool wholeBank);

// A chapter of the bank's list: the name its Chapters row bears, as stored.
// Only a lookup among the Chapters rows, or the making or renaming of one,
// gives one, and every statement that writes a chapter name into a question
// takes one: no question is stored, moved or copied into a chapter that no
// chapter list shows, nor under another spelling of a listed one.
class ListedChapter {
public:
    const QString& name() const { return name_; }

private:
    friend struct ChapterRows;   // ContentsQueries.cpp, the only maker
    explicit ListedChapter(QString name) : name_(std::move(name)) {}
    QString name_;
};

// What the Chapters rows say of a name, matched as the chapter lists match
// names: letter case aside, the row bearing the name exactly first. No
// chapter when none bears it; a refusal when the bank refused the read (the
// user has been told), which says nothing of whether one does.
using ChapterLookup = Read<std::optional<ListedChapter>>;
[[nodiscard]] ChapterLookup listedChapter(const DatabasePtr& db, const QString& name);
// Stores a new Chapters row named `name`; nothing when the bank refused it
// (and said so).
[[nodiscard]] std::optional<ListedChapter> makeChapter(const DatabasePtr& db, const QString& name);
// Gives the Chapters row of `chapter` (as listedChapter finds it) the name
// `name`; nothing, writing nothing, when there is no such row or the bank
// refused the write (and said so).
[[nodiscard]] std::optional<ListedChapter> renameChapter(const DatabasePtr& db, const QString& chapter, const QString& name);

// The Chapters rows bearing a name, on the first of them.
[[nodiscard]] Read<RecordSet> chaptersNamed(const DatabasePtr& db, const QString& name);
// The same, standing on the row that bears the name exactly when there is
// one (of two names differing only in letter case, the one the user chose),
// else on the first; empty when none.
[[nodiscard]] Read<RecordSet> chapterByName(const DatabasePtr& db, const QString& name);

// The name in the current row of a set of Chapters or Questions rows; empty
// with no set or no current row.
[[nodiscard]] QString chapterName(const RecordSet* rs);
// Moves the current question of `row` into `chapter` (edit, assign,
// update); false, writing nothing, when there is no current row.
[[nodiscard]] bool storeQuestionChapter(const RecordSetPtr& row, const ListedChapter& chapter);
// Stores a copy of the current question of `source` under `chapter`, numbered
// `call` in the bank; false when the bank refused it (and said so).
[[nodiscard]] bool insertQuestionCopy(const DatabasePtr& db, const RecordSet& source, qint64 call, const ListedChapter& chapter);

// A chapter's high score as its Chapters row keeps it; empty with no set or
// no current row.
[[nodiscard]] QString highScore(const RecordSet* rs);
// Stores the high score in the current Chapters row; false, writing nothing,
// when there is no current row.
[[nodiscard]] bool storeHighScore(const RecordSetPtr& row, const QString& score);

// The last session's figures as Settings1 keeps them.
[[nodiscard]] Read<RecordSet> lastSession(const DatabasePtr& db);
// The same figures as the contents window shows them; empty texts with no
// set or no current row.
struct LastSessionRow {
    QString correct, incorrect, score, lastQuestion, total, chapter, duration, date, time, skin, firstName, user;
};
[[nodiscard]] LastSessionRow readLastSession(const RecordSet* rs);
// Stores the figures the drill window counts (all but the skin and the
// user's names), trimmed, in the Settings1 row held in `row` (edit, assign,
// update); false, writing nothing, when there is no current row.
[[nodiscard]] bool storeLastSession(const RecordSetPtr& row, const LastSessionRow& figures);

// The Recall rows; the first holds the window mode.
[[nodiscard]] Read<RecordSet> recallRows(const DatabasePtr& db);
// The window mode the first Recall row holds; empty without one, refused
// when the bank refused the read.
[[nodiscard]] Read<QString> windowMode(const DatabasePtr& db);
// Stores the mode in the first Recall row and reads it back, as the other
// windows will when they open; empty, writing nothing, without that row;
// refused when the bank refused the read or the write.
[[nodiscard]] Read<QString> storeWindowMode(const DatabasePtr& db, const QString& mode);

} // namespace data
