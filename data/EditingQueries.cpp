/*
 * Builds and runs the question editor's SQL through the Database connection: it inserts, updates
 * and deletes Questions rows by ID, finds the next free QNUM or Call number, words the notice
 * shown when none is left, and renumbers a chapter or the whole bank. Column lists become quoted
 * names with one ? per value, and the values are bound rather than written into the statement
 * text. nextChapterNumber and nextBankNumber both read the current maximum and pass it to
 * numbersAfter. noNumberLeftNotice reads the NewNumbers that numbersAfter builds when its first
 * number is empty. A null db makes every function fail without touching the bank.
 */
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
    // One Id or Chapter pair anywhere in the list refuses the whole write, so insertQuestion can
    // add Chapter itself and updateQuestion can key on ID without a second assignment of either.
    for (const auto& column : columns)
        if (column.first == QuestionColumn::Id || column.first == QuestionColumn::Chapter)
            return false;
    // An empty list is refused too: the insert would hold only the chapter, and the update would
    // have no SET clause.
    return !columns.empty();
}

// Numbers past 2,147,483,647 are read whole: cut to an int they would start
// the numbering again at 1, beside the questions that already hold it.
Read<NewNumbers> numbersAfter(const Read<long long>& read, qint64 count, bool inChapter)
{
    // A refused read of the maximum passes on as a refusal, not as numbers.
    if (!read)
        return {};
    const qint64 highest = *read;
    NewNumbers numbers{.first = std::nullopt, .highest = highest, .count = count, .inChapter = inChapter};
    // The test is written as highest <= max - count so that the sum cannot overflow. With max
    // 9,223,372,036,854,775,807, highest ...805 and count 3 fail the test (max - 3 is ...804), so
    // first stays empty; count 2 passes and gives first ...806. A count of 0 also leaves first
    // empty.
    if (count >= 1 && highest <= std::numeric_limits<qint64>::max() - count)
        numbers.first = highest + 1;
    return numbers;
}

// Numbers written as the plain whole number, as the program writes them.
// Rows already holding their number are not written again.
const char* const kRenumberChapter =
    "UPDATE Questions SET QNUM = CAST(n.k AS TEXT) FROM "
    "(SELECT rowid AS r, ROW_NUMBER() OVER (ORDER BY rowid) AS k FROM Questions "
    "WHERE UPPER(Chapter) = UPPER(?)) AS n "
    "WHERE Questions.rowid = n.r AND Questions.QNUM IS NOT CAST(n.k AS TEXT)";
// Unlike the chapter statement, this one numbers every row of Questions across all chapters and
// binds nothing.
const char* const kRenumberBank =
    "UPDATE Questions SET Call = CAST(n.k AS TEXT) FROM "
    "(SELECT rowid AS r, ROW_NUMBER() OVER (ORDER BY rowid) AS k FROM Questions) AS n "
    "WHERE Questions.rowid = n.r AND Questions.Call IS NOT CAST(n.k AS TEXT)";

} // namespace

qint64 insertQuestion(const DatabasePtr& db, const ListedChapter& chapter, const QuestionColumns& columns)
{
    if (!db || !allQuestionColumns(columns))
        return -1;
    // Chapter always goes first in names, marks and values, so the three lists stay in step.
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
    // last_insert_rowid() on this connection, asked right after the insert, gives the new row's
    // rowid; an empty result gives -1.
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
    // ID is bound last to match the WHERE ? that follows all the SET marks.
    values.emplace_back(id);
    return db->SQLExecute(QStringLiteral("UPDATE Questions SET %1 WHERE ID = ?").arg(sets.join(QStringLiteral(", "))),
                          values);
}

bool deleteQuestion(const DatabasePtr& db, qint64 id)
{
    return db && db->SQLExecute(QStringLiteral("DELETE FROM Questions WHERE ID = ?"), {id});
}

Read<NewNumbers> nextChapterNumber(const DatabasePtr& db, const QString& chapter)
{
    // A chapter gains one question at a time, hence count 1. CAST(QNUM AS INTEGER) compares the
    // stored text as numbers, so '10' ranks above '9'.
    return numbersAfter(
        readNumber(db, QStringLiteral("SELECT MAX(CAST(QNUM AS INTEGER)) FROM Questions WHERE UPPER(Chapter) = UPPER(?)"),
                   {chapter}),
        1, true);
}

Read<NewNumbers> nextBankNumber(const DatabasePtr& db, qint64 count)
{
    // The bank's Call is read the same way, over every chapter, for count new questions at once.
    return numbersAfter(readNumber(db, QStringLiteral("SELECT MAX(CAST(Call AS INTEGER)) FROM Questions")), count, false);
}

QString noNumberLeftNotice(const NewNumbers& numbers)
{
    const qint64 largest = std::numeric_limits<qint64>::max();
    const QString where = numbers.inChapter ? QStringLiteral("the chapter") : QStringLiteral("the bank");
    const QString what = numbers.count > 1 ? QStringLiteral("%1 new questions").arg(numbers.count)
                                           : QStringLiteral("a new question");
    const QString renumber = QStringLiteral("  Renumber the questions (Edit > Renumber Database or Renumber Question "
                                            "Numbers), then try again.");
    // At the largest qint64 not even one number follows; otherwise fewer than count follow. For
    // example, highest max - 1 with count 3 reports that only 1 follows.
    if (numbers.highest >= largest)
        return QStringLiteral("No number is left for %1: the highest question number in %2 is already %3, the largest "
                              "the bank holds.")
                   .arg(what, where, QString::number(largest))
             + renumber;
    return QStringLiteral("Not enough numbers are left for %1: the highest question number in %2 is %3, and only %4 "
                          "follow it up to %5, the largest the bank holds.")
               .arg(what, where, QString::number(numbers.highest), QString::number(largest - numbers.highest),
                    QString::number(largest))
         + renumber;
}


bool renumberChapter(const DatabasePtr& db, const QString& chapter)
{
    // The statement text is plain ASCII, so fromLatin1 reads it as is. The chapter goes to the
    // single ? and is compared with letter case ignored.
    return db && db->SQLExecute(QString::fromLatin1(kRenumberChapter), {chapter});
}

bool renumberBank(const DatabasePtr& db)
{
    return db && db->SQLExecute(QString::fromLatin1(kRenumberBank));
}

} // namespace data
