// The names the bank gives the columns of a question's row.
#include "data/QuestionColumn.h"
#include "platform/Text.h"

#include <QLatin1String>

namespace data {

namespace {

// Several bank names differ from the enum's spelling (Level is FF, Notes is Memo, SessionMark is
// XX), so a name built from the enum would miss those columns.
QLatin1String nameOf(QuestionColumn column)
{
    switch (column) {
    case QuestionColumn::Id: return QLatin1String("ID");
    case QuestionColumn::Question: return QLatin1String("Question");
    case QuestionColumn::A: return QLatin1String("A");
    case QuestionColumn::B: return QLatin1String("B");
    case QuestionColumn::C: return QLatin1String("C");
    case QuestionColumn::D: return QLatin1String("D");
    case QuestionColumn::Answer: return QLatin1String("Answer");
    case QuestionColumn::Chapter: return QLatin1String("Chapter");
    case QuestionColumn::Qnum: return QLatin1String("QNUM");
    case QuestionColumn::Call: return QLatin1String("Call");
    case QuestionColumn::Level: return QLatin1String("FF");
    case QuestionColumn::Notes: return QLatin1String("Memo");
    case QuestionColumn::X: return QLatin1String("X");
    case QuestionColumn::Elephant: return QLatin1String("Elephant");
    case QuestionColumn::E: return QLatin1String("E");
    case QuestionColumn::Snoop: return QLatin1String("Snoop");
    case QuestionColumn::Remember: return QLatin1String("Remember");
    case QuestionColumn::Teach: return QLatin1String("Teach");
    case QuestionColumn::Picture: return QLatin1String("Picture");
    case QuestionColumn::Video: return QLatin1String("Video");
    case QuestionColumn::SessionMark: return QLatin1String("XX");
    }
    // This is reached only by a value outside the listed enumerators, such as a cast integer, and
    // it falls back to ID.
    return QLatin1String("ID");
}

} // namespace

QString questionColumnName(QuestionColumn column) { return nameOf(column); }

QString questionField(const RecordSet* rs, QuestionColumn column)
{
    // A null set reads as empty here; a missing column or no current row is left to Field, which
    // also gives empty.
    return rs ? rs->Field(nameOf(column)) : QString();
}

void assignQuestionField(RecordSet& rs, QuestionColumn column, const QString& value)
{
    rs.setField(nameOf(column), value);
}

int questionColumnIndex(const RecordSet& rs, QuestionColumn column) { return rs.columnIndex(nameOf(column)); }

QString optionText(const RecordSet& rs, const QString& letter)
{
    // Only the four option columns are tried. "b" finds column B, while "E" or "Answer" give empty
    // text even though they are column names too.
    for (const QuestionColumn option : {QuestionColumn::A, QuestionColumn::B, QuestionColumn::C, QuestionColumn::D})
        if (plat::sameText(letter, nameOf(option)))
            return rs.Field(nameOf(option));
    return {};
}

qint64 questionId(const RecordSet* rs)
{
    bool ok = false;
    // toLongLong fails on empty text, so no set, no current row and a non-number all end at -1; an
    // ID of 0 is kept.
    const qint64 id = questionField(rs, QuestionColumn::Id).toLongLong(&ok);
    return ok ? id : -1;
}

// A saved session's rows come from the Clone table, told apart by the set's table name with letter
// case ignored. A non-editable set has no table name and so counts as not saved.
bool isSavedSession(const RecordSet* rs) { return rs && plat::sameText(rs->tableName(), "Clone"); }

} // namespace data
