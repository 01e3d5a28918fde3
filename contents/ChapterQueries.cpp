/*
 * Looks up the question bank by chapter name, matching names without regard to letter case by
 * applying UPPER to both sides. countQuestions builds a single COUNT query that joins an optional
 * caller condition and the chapter match with AND. chapterRow prefers the row that matches the
 * name exactly.
 */
#include "contents/ChapterQueries.h"
#include "platform/Text.h"

#include <QStringList>

namespace contents {

bool isAllKey(const QString& key)
{
    return key.compare(QLatin1String("All"), Qt::CaseInsensitive) == 0;
}

long long countQuestions(const data::DatabasePtr& db, const QString& condition, const QString& key, bool wholeBank)
{
    QString sql = QStringLiteral("SELECT COUNT(*) AS n FROM Questions");
    data::Params params;
    QStringList where;
    if (!condition.isEmpty())
        where << condition;
    if (!wholeBank) {
        where << QStringLiteral("UPPER(Chapter) = UPPER(?)");
        params.emplace_back(key);
    }
    // With an empty condition and the whole bank, no WHERE is added, so every row is counted.
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    // A null database or a failed select both give 0, so 0 does not only mean an empty bank.
    const data::RecordSetPtr count = db ? db->SQLSelect(sql, params) : nullptr;
    return count ? static_cast<long long>(plat::Val(count->Field(QStringLiteral("n")))) : 0;
}

data::RecordSetPtr chapterQuestions(const data::DatabasePtr& db, const QString& chapter)
{
    return db->SQLSelect(QStringLiteral("SELECT * FROM Questions WHERE UPPER(Chapter) = UPPER(?)"), {chapter});
}

data::RecordSetPtr chapterRow(const data::DatabasePtr& db, const QString& chapter)
{
    data::RecordSetPtr rows =
        db->SQLSelect(QStringLiteral("SELECT * FROM Chapters WHERE UPPER(Chapter) = UPPER(?)"), {chapter});
    if (!rows)
        return rows;
    // With rows "Math" and "MATH" and chapter "MATH", the loop returns standing on the second row.
    for (rows->MoveFirst(); !rows->EOF_(); rows->MoveNext())
        if (rows->Field(QStringLiteral("Chapter")) == chapter)
            return rows;
    // With no exact-case match, it rewinds so the caller stands on the first match.
    rows->MoveFirst();
    return rows;
}

} // namespace contents
