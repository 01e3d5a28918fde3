#pragma once
#include "data/ContentsQueries.h"
#include "data/Database.h"
#include "data/QuestionColumn.h"
#include "data/RecordSet.h"

#include <QString>
#include <optional>

// The question editor's statements: a question stored, changed, deleted and
// numbered anew, its attachments, and the counts the Examforge panel shows.
// A question is named by its row identity (Questions.ID); chapter keys
// compare as UPPER(Chapter) = UPPER(?). Numbers go in as text, as every
// value of the bank does.
namespace data {

// A new Questions row of `chapter`; its ID, or -1 when the bank refused it.
// The ID is the bank's own and the chapter a listed one: columns naming
// either are refused, as is a row of no other columns.
qint64 insertQuestion(const DatabasePtr& db, const ListedChapter& chapter, const QuestionColumns& columns);
// The columns of the question with this ID; its chapter is not among them
// (a question changes chapter only with its whole chapter).
bool updateQuestion(const DatabasePtr& db, qint64 id, const QuestionColumns& columns);
bool deleteQuestion(const DatabasePtr& db, qint64 id);

// The numbers a new question of a chapter takes: the highest QNUM of the
// chapter plus 1, and the highest Call of the bank plus 1 (the first of
// `count` numbers for as many new questions). None when they would pass the
// largest whole number the bank holds: no number is left after the highest.
std::optional<qint64> nextChapterNumber(const DatabasePtr& db, const QString& chapter);
std::optional<qint64> nextBankNumber(const DatabasePtr& db, qint64 count = 1);
// What the user is told when no number is left for a new question.
QString noNumberLeftNotice();
// How many questions a chapter holds.
int chapterQuestionCount(const DatabasePtr& db, const QString& chapter);

// QNUM numbered 1 to n over a chapter's questions in stored order.
bool renumberChapter(const DatabasePtr& db, const QString& chapter);
// Call numbered 1 to N over the whole bank in stored order.
bool renumberBank(const DatabasePtr& db);

} // namespace data
