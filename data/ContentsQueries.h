#pragma once
#include "data/Database.h"
#include "data/RecordSet.h"

#include <QString>
#include <QStringList>

// The statements of the contents window, as named queries over the bank.
// A chapter is named as the user sees it; names compare as
// UPPER(Chapter) = UPPER(?), as the chapter key does everywhere.
namespace data {

// Counted by the database.
long long countBank(const DatabasePtr& db);
long long countChapter(const DatabasePtr& db, const QString& chapter);

// The figures the contents window shows of a chapter or of the whole bank.
struct ChapterStatistics {
    long long bank = 0;                // questions in the bank
    long long questions = 0;           // in the chapter (the bank for the whole bank)
    long long unanswered = 0;          // not answered since the last reset
    long long answered = 0;            // answered since the last reset
    long long answeredCorrectly = 0;   // of those, not remembered as wrong
    QStringList incorrect;             // texts of the questions remembered as wrong, in stored order
};
// Gathered in one pass over the questions (and a count of the bank for a chapter).
ChapterStatistics chapterStatistics(const DatabasePtr& db, const QString& key, bool wholeBank);

// "Reset Stats": every question of the chapter `key` (or of the bank)
// unanswered again and out of the Question Memory.
bool resetStatistics(const DatabasePtr& db, const QString& key, bool wholeBank);

// The Chapters rows bearing a name, on the first of them.
RecordSetPtr chaptersNamed(const DatabasePtr& db, const QString& name);
// The same, standing on the row that bears the name exactly when there is
// one (of two names differing only in letter case, the one the user chose),
// else on the first; empty when none.
RecordSetPtr chapterByName(const DatabasePtr& db, const QString& name);

// The last session's figures as Settings1 keeps them.
RecordSetPtr lastSession(const DatabasePtr& db);
// The Recall rows; the first holds the window mode.
RecordSetPtr recallRows(const DatabasePtr& db);

} // namespace data
