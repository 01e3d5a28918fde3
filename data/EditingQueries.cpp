#include "data/EditingQueries.h"
#include "data/SqlText.h"

#include <QStringList>
#include <limits>

namespace data {

namespace {

// The ID is the bank's own, and the chapter is written only from a listed
// chapter; a write names at least one other column.
bool allQuestionColumns(const QuestionColumns& columns)
{
    for (const auto& column : columns)
        if (column.first == QuestionColumn::Id || column.first == QuestionColumn::Chapter)
            return false;
    return !columns.empty();
}

qint64 wholeNumber(const DatabasePtr& db, const char* sql, const Params& params = {})
{
    auto rs = db ? db->SQLSelect(QString::fromLatin1(sql), params) : nullptr;
    return rs && !rs->EOF_() ? rs->cell(0).toLongLong() : 0;
}

// Numbers past 2,147,483,647 are read whole: cut to an int they would start
// the numbering again at 1, beside the questions that already hold it.
std::optional<qint64> numbersAfter(qint64 highest, qint64 count)
{
    if (count < 1 || highest > std::numeric_limits<qint64>::max() - count)
        return std::nullopt;
    return highest + 1;
}

// Numbers written as the plain whole number, as the program writes them.
// Rows already holding their number are not written again.
const char* const kRenumberChapter =
    "UPDATE Questions SET QNUM = CAST(n.k AS TEXT) FROM "
    "(SELECT rowid AS r, ROW_NUMBER() OVER (ORDER BY rowid) AS k FROM Questions "
    "WHERE UPPER(Chapter) = UPPER(?)) AS n "
    "WHERE Questions.rowid = n.r AND Questions.QNUM IS NOT CAST(n.k AS TEXT)";
const char* const kRenumberBank =
    "UPDATE Questions SET Call = CAST(n.k AS TEXT) FROM "
    "(SELECT rowid AS r, ROW_NUMBER() OVER (ORDER BY rowid) AS k FROM Questions) AS n "
    "WHERE Questions.rowid = n.r AND Questions.Call IS NOT CAST(n.k AS TEXT)";

} // namespace

qint64 insertQuestion(const DatabasePtr& db, const ListedChapter& chapter, const QuestionColumns& columns)
{
    if (!db || !allQuestionColumns(columns))
        return -1;
    QStringList names{quotedIdentifier(questionColumnName(QuestionColumn::Chapter))};
    QStringList marks{QStringLiteral("?")};
    Params values{chapter.name()};
    for (const auto& [column, value] : columns) {
        names << quotedIdentifier(questionColumnName(column));
        marks << QStringLiteral("?");
        values.emplace_back(value);
    }
    const QString sql = QStringLiteral("INSERT INTO Questions (%1) VALUES (%2)")
                            .arg(names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    if (!db->SQLExecute(sql, values))
        return -1;
    auto id = db->SQLSelect(QStringLiteral("SELECT last_insert_rowid()"));
    return id && !id->EOF_() ? id->cell(0).toLongLong() : -1;
}

bool updateQuestion(const DatabasePtr& db, qint64 id, const QuestionColumns& columns)
{
    if (!db || !allQuestionColumns(columns))
        return false;
    QStringList sets;
    Params values;
    for (const auto& [column, value] : columns) {
        sets << quotedIdentifier(questionColumnName(column)) + QStringLiteral(" = ?");
        values.emplace_back(value);
    }
    values.emplace_back(id);
    return db->SQLExecute(QStringLiteral("UPDATE Questions SET %1 WHERE ID = ?").arg(sets.join(QStringLiteral(", "))),
                          values);
}

bool deleteQuestion(const DatabasePtr& db, qint64 id)
{
    return db && db->SQLExecute(QStringLiteral("DELETE FROM Questions WHERE ID = ?"), {id});
}

std::optional<qint64> nextChapterNumber(const DatabasePtr& db, const QString& chapter)
{
    return numbersAfter(
        wholeNumber(db, "SELECT MAX(CAST(QNUM AS INTEGER)) FROM Questions WHERE UPPER(Chapter) = UPPER(?)", {chapter}),
        1);
}

std::optional<qint64> nextBankNumber(const DatabasePtr& db, qint64 count)
{
    return numbersAfter(wholeNumber(db, "SELECT MAX(CAST(Call AS INTEGER)) FROM Questions"), count);
}

QString noNumberLeftNotice()
{
    return QStringLiteral("No number is left for a new question: the highest question number in the bank or in "
                          "the chapter is already 9223372036854775807, the largest the bank holds.  Renumber the "
                          "questions (Edit > Renumber Database or Renumber Question Numbers), then try again.");
}

int chapterQuestionCount(const DatabasePtr& db, const QString& chapter)
{
    return static_cast<int>(
        wholeNumber(db, "SELECT COUNT(*) FROM Questions WHERE UPPER(Chapter) = UPPER(?)", {chapter}));
}

bool renumberChapter(const DatabasePtr& db, const QString& chapter)
{
    return db && db->SQLExecute(QString::fromLatin1(kRenumberChapter), {chapter});
}

bool renumberBank(const DatabasePtr& db)
{
    return db && db->SQLExecute(QString::fromLatin1(kRenumberBank));
}

} // namespace data
