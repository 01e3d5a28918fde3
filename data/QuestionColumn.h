#pragma once
#include "data/RecordSet.h"

#include <QString>
#include <utility>
#include <vector>

// The columns of a question's row as the windows name them: a Questions row,
// or the Clone row of a saved session, which carries the same. The names the
// bank gives them are known only here.
namespace data {

enum class QuestionColumn {
    Id,             // the row's identity (ID)
    Question,
    A,
    B,
    C,
    D,
    Answer,         // the correct letter, A to D
    Chapter,
    Qnum,           // the question's number in its chapter (QNUM)
    Call,           // its number in the whole bank
    Level,          // FF: 1 or 2
    Notes,          // Memo
    X,              // remembered as wrongly answered (Question Memory)
    Elephant,       // in the Elephant memory
    E,
    Snoop,          // the letter last chosen
    Remember,       // "R" until answered since the last reset, then "X"
    Teach,          // the teaching text
    Picture,        // the attached picture's bare file name
    Video,          // the attached video's bare file name
    SessionMark,    // XX
};

// The bank's name of the column, for the statements of this folder.
[[nodiscard]] QString questionColumnName(QuestionColumn column);
// The column of the current row; empty with no set or no current row.
[[nodiscard]] QString questionField(const RecordSet* rs, QuestionColumn column);
// Assigns the column of the current row, which the caller edits and updates.
void assignQuestionField(RecordSet& rs, QuestionColumn column, const QString& value);
// The column's index for RecordSet::cell, looked up once for a walk; -1 when
// the set lacks it.
[[nodiscard]] int questionColumnIndex(const RecordSet& rs, QuestionColumn column);
// The option text of a letter A to D (any case); empty for any other text.
[[nodiscard]] QString optionText(const RecordSet& rs, const QString& letter);

// The identity (ID) of the current row; -1 with no set, no current row or
// no number there.
[[nodiscard]] qint64 questionId(const RecordSet* rs);
// The set holds a saved session's rows (Clone) rather than the bank's questions.
[[nodiscard]] bool isSavedSession(const RecordSet* rs);

// Column and value pairs of one question, for a row stored or changed whole.
using QuestionColumns = std::vector<std::pair<QuestionColumn, QString>>;

} // namespace data
