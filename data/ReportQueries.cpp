// Selects and counts of the drill window's reports and chapter printouts.
#include "data/ReportQueries.h"

namespace data {

namespace {

long long countOf(const DatabasePtr& db, const QString& sql, const Params& params)
{
    const RecordSetPtr rs = db ? db->SQLSelect(sql, params) : nullptr;
    return rs && !rs->EOF_() ? rs->cell(0).toLongLong() : 0;
}

} // namespace

bool isWholeBankKey(const QString& key)
{
    return key.compare(QLatin1String("All"), Qt::CaseInsensitive) == 0;
}

RecordSetPtr questionMemory(const DatabasePtr& db, const QString& key)
{
    if (!db)
        return nullptr;
    if (isWholeBankKey(key))
        return db->SQLSelect(QStringLiteral("SELECT * FROM Questions WHERE UPPER(X) = 'X' "));
    return db->SQLSelect(QStringLiteral("SELECT * FROM Questions WHERE UPPER(X) = 'X'  And UPPER(Chapter) = UPPER(?)"),
                         {key});
}

long long questionMemoryCount(const DatabasePtr& db, const QString& key)
{
    if (isWholeBankKey(key))
        return countOf(db, QStringLiteral("SELECT COUNT(*) FROM Questions WHERE UPPER(X) = 'X'"), {});
    return countOf(db, QStringLiteral("SELECT COUNT(*) FROM Questions WHERE UPPER(X) = 'X' AND UPPER(Chapter) = UPPER(?)"),
                   {key});
}

RecordSetPtr chapterForPrint(const DatabasePtr& db, const QString& key)
{
    if (!db)
        return nullptr;
    if (isWholeBankKey(key))
        return db->SQLSelect(QStringLiteral("SELECT * FROM Questions"));
    return db->SQLSelect(QStringLiteral("SELECT * FROM Questions WHERE UPPER(Chapter) = UPPER(?)"), {key});
}

long long chapterCount(const DatabasePtr& db, const QString& key)
{
    if (isWholeBankKey(key))
        return countOf(db, QStringLiteral("SELECT COUNT(*) FROM Questions"), {});
    return countOf(db, QStringLiteral("SELECT COUNT(*) FROM Questions WHERE UPPER(Chapter) = UPPER(?)"), {key});
}

} // namespace data
