#include "data/ContentsQueries.h"
#include "platform/Text.h"

#include <QStringList>

namespace data {

namespace {

const char* conditionOf(QuestionCount which)
{
    switch (which) {
    case QuestionCount::All: return nullptr;
    case QuestionCount::Unanswered: return "UPPER(Remember) = 'R'";
    case QuestionCount::Answered: return "UPPER(Remember) = 'X'";
    // Clearing the question markers alone leaves questions in the Question
    // Memory that no longer count as answered: a correct answer is one given
    // since the last reset and not remembered as wrong.
    case QuestionCount::AnsweredCorrectly: return "UPPER(Remember) = 'X' AND UPPER(COALESCE(X, '')) <> 'X'";
    }
    return nullptr;
}

} // namespace

long long countQuestions(const DatabasePtr& db, QuestionCount which, const QString& key, bool wholeBank)
{
    QString sql = QStringLiteral("SELECT COUNT(*) AS n FROM Questions");
    Params params;
    QStringList where;
    if (const char* condition = conditionOf(which))
        where << QString::fromLatin1(condition);
    if (!wholeBank) {
        where << QStringLiteral("UPPER(Chapter) = UPPER(?)");
        params.emplace_back(key);
    }
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    const RecordSetPtr count = db ? db->SQLSelect(sql, params) : nullptr;
    return count ? static_cast<long long>(plat::Val(count->Field(QStringLiteral("n")))) : 0;
}

long long countBank(const DatabasePtr& db) { return countQuestions(db, QuestionCount::All, QString(), true); }

long long countChapter(const DatabasePtr& db, const QString& chapter)
{
    return countQuestions(db, QuestionCount::All, chapter, false);
}

RecordSetPtr incorrectQuestionTexts(const DatabasePtr& db, const QString& key, bool wholeBank)
{
    QString sql = QStringLiteral("SELECT Question FROM Questions WHERE UPPER(X) = 'X'");
    Params params;
    if (!wholeBank) {
        sql += QStringLiteral(" AND UPPER(Chapter) = UPPER(?)");
        params.emplace_back(key);
    }
    return db ? db->SQLSelect(sql, params) : nullptr;
}

RecordSetPtr chaptersNamed(const DatabasePtr& db, const QString& name)
{
    return db ? db->SQLSelect(QStringLiteral("SELECT * FROM Chapters WHERE UPPER(Chapter) = UPPER(?)"), {name})
              : nullptr;
}

RecordSetPtr chapterByName(const DatabasePtr& db, const QString& name)
{
    RecordSetPtr rows = chaptersNamed(db, name);
    if (!rows)
        return rows;
    for (rows->MoveFirst(); !rows->EOF_(); rows->MoveNext())
        if (rows->Field(QStringLiteral("Chapter")) == name)
            return rows;
    rows->MoveFirst();
    return rows;
}

RecordSetPtr lastSession(const DatabasePtr& db)
{
    return db ? db->SQLSelect(QStringLiteral(
                    "SELECT Correct, Incorrect, Score, Count, Total, Chapter, balloon, Date1, Time1, skin, First, User "
                    "FROM Settings1"))
              : nullptr;
}

RecordSetPtr recallRows(const DatabasePtr& db)
{
    return db ? db->SQLSelect(QStringLiteral("select * from Recall")) : nullptr;
}

} // namespace data
