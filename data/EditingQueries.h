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
[[nodiscard]] qint64 insertQuestion(const DatabasePtr& db, const ListedChapter& chapter, const QuestionColumns& columns);
// The columns of the question with this ID; its chapter is not among them
// (a question changes chapter only with its whole chapter).
[[nodiscard]] bool updateQuestion(const DatabasePtr& db, qint64 id, const QuestionColumns& columns);
[[nodiscard]] bool deleteQuestion(const DatabasePtr& db, qint64 id);

// The numbers new questions take: the first of `count` after the highest,
// none when they would pass the largest whole number the bank holds.
struct NewNumbers {
    std::optional<qint64> first;
    qint64 highest = 0;
    qint64 count = 1;
    bool inChapter = false;   // a chapter's QNUM, else the bank's Call
};
// A new question of a chapter takes the chapter's highest QNUM plus 1, and
// the bank's highest Call plus 1 (the first of `count` numbers for as many
// new questions).
[[nodiscard]] Read<NewNumbers> nextChapterNumber(const DatabasePtr& db, const QString& chapter);
[[nodiscard]] Read<NewNumbers> nextBankNumber(const DatabasePtr& db, qint64 count = 1);
// What the user is told when the numbers are not left: the highest number
// and, for several new questions, how many follow it.
[[nodiscard]] QString noNumberLeftNotice(const NewNumbers& numbers);

// QNUM numbered 1 to n over a chapter's questions in stored order.
[[nodiscard]] bool renumberChapter(const DatabasePtr& db, const QString& chapter);
// Call numbered 1 to N over the whole bank in stored order.
[[nodiscard]] bool renumberBank(const DatabasePtr& db);

} // namespace data
