#pragma once
#include "data/Database.h"
#include "data/RecordSet.h"

#include <QString>

// The statements of the contents window, as named queries over the bank.
// A chapter is named as the user sees it; names compare as
// UPPER(Chapter) = UPPER(?), as the chapter key does everywhere.
namespace data {

// Which questions a count takes.
enum class QuestionCount {
    All,
    Unanswered,          // not answered since the last reset
    Answered,            // answered since the last reset
    AnsweredCorrectly,   // answered since the last reset and not remembered as wrong
};
// Counted by the database over the whole bank or the chapter `key`.
long long countQuestions(const DatabasePtr& db, QuestionCount which, const QString& key, bool wholeBank);
long long countBank(const DatabasePtr& db);
long long countChapter(const DatabasePtr& db, const QString& chapter);

// The texts of the questions remembered as wrongly answered.
RecordSetPtr incorrectQuestionTexts(const DatabasePtr& db, const QString& key, bool wholeBank);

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
