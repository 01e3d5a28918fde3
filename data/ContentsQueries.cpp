#include "data/ContentsQueries.h"
#include "platform/Text.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace data {

namespace {

long long number(const DatabasePtr& db, const QString& sql, const Params& params = {})
{
    const RecordSetPtr row = db ? db->SQLSelect(sql, params) : nullptr;
    return row ? static_cast<long long>(plat::Val(row->cell(0))) : 0;
}

} // namespace

long long countBank(const DatabasePtr& db) { return number(db, QStringLiteral("SELECT COUNT(*) AS n FROM Questions")); }

long long countChapter(const DatabasePtr& db, const QString& chapter)
{
    return number(db, QStringLiteral("SELECT COUNT(*) AS n FROM Questions WHERE UPPER(Chapter) = UPPER(?)"), {chapter});
}

ChapterStatistics chapterStatistics(const DatabasePtr& db, const QString& key, bool wholeBank)
{
    // Clearing the question markers alone leaves questions in the Question
    // Memory that no longer count as answered: a correct answer is one given
    // since the last reset and not remembered as wrong. The wrong questions'
    // texts come back as one JSON array, so that one pass gives everything.
    //
    // A chapter's rows are found through the index on Questions(Chapter): the
    // few stored spellings of the chapter names are gathered first
    // (materialized, so that UPPER runs on each spelling once rather than on
    // every row), and those that fold to the key's letters pick the rows. A
    // name stored in other letter cases or accents' cases is found as
    // UPPER(Chapter) = UPPER(?) finds it.
    //
    // Only "R" and "r" fold to "R" (and "X" and "x" to "X"), so the markers
    // are compared with both spellings rather than through our UPPER on every
    // row; the cast reads a marker stored as a blob or number as UPPER does.
    const QString figures = QStringLiteral(
        "SELECT COUNT(*), SUM(CAST(Remember AS TEXT) IN ('R', 'r')), SUM(CAST(Remember AS TEXT) IN ('X', 'x')), "
        "SUM(CAST(Remember AS TEXT) IN ('X', 'x') AND CAST(COALESCE(X, '') AS TEXT) NOT IN ('X', 'x')), "
        "json_group_array(Question) FILTER (WHERE CAST(X AS TEXT) IN ('X', 'x')) FROM Questions");
    QString sql = figures;
    Params params;
    if (!wholeBank) {
        sql = QStringLiteral("WITH spellings AS MATERIALIZED (SELECT DISTINCT Chapter FROM Questions) ") + figures
            + QStringLiteral(" WHERE Chapter IN (SELECT Chapter FROM spellings WHERE UPPER(Chapter) = UPPER(?))");
        params.emplace_back(key);
    }
    ChapterStatistics s;
    const RecordSetPtr row = db ? db->SQLSelect(sql, params) : nullptr;
    if (!row || row->EOF_())
        return s;
    const auto whole = [&row](int column) { return static_cast<long long>(plat::Val(row->cell(column))); };
    s.questions = whole(0);
    s.unanswered = whole(1);
    s.answered = whole(2);
    s.answeredCorrectly = whole(3);
    const QJsonArray texts = QJsonDocument::fromJson(row->cell(4).toUtf8()).array();
    s.incorrect.reserve(texts.size());
    for (const QJsonValue& text : texts)
        s.incorrect << text.toString();
    s.bank = wholeBank ? s.questions : countBank(db);
    return s;
}

bool resetStatistics(const DatabasePtr& db, const QString& key, bool wholeBank)
{
    if (!db)
        return false;
    if (wholeBank)
        return db->SQLExecute(QStringLiteral("UPDATE Questions SET X = '', Remember = 'R'"));
    return db->SQLExecute(QStringLiteral("UPDATE Questions SET X = '', Remember = 'R' WHERE UPPER(Chapter) = UPPER(?)"),
                          {key});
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
