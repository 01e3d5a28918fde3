// The chapter review window's statements over Recall, with every value bound.
#include "data/ReviewQueries.h"
#include "data/Transaction.h"

namespace data {

namespace {

// The window-mode row is the first row the table returns; its identity is
// the smallest rowid, since rows are stored in rowid order.
constexpr const char* kNotModeRow = "rowid > (SELECT MIN(rowid) FROM Recall)";

// What the connection's last statement did, asked on the same connection.
qlonglong lastResult(const DatabasePtr& db, const char* function)
{
    const Read<RecordSet> rs = db->SQLSelect(QStringLiteral("SELECT %1()").arg(QLatin1String(function)));
    return rs ? rs->cell(0).toLongLong() : 0;
}
int changes(const DatabasePtr& db) { return static_cast<int>(lastResult(db, "changes")); }

} // namespace

Read<RecordSet> reviewEntries(const DatabasePtr& db)
{
    return db->SQLSelect(QStringLiteral("select * from Recall WHERE %1").arg(QLatin1String(kNotModeRow)));
}

Read<long long> countReviewEntries(const DatabasePtr& db)
{
    return readNumber(db, QStringLiteral("SELECT COUNT(*) FROM Recall WHERE %1").arg(QLatin1String(kNotModeRow)));
}

Read<RecordSet> reviewEntry(const DatabasePtr& db, std::int64_t id)
{
    return db->SQLSelect(QStringLiteral("SELECT * FROM Recall WHERE rowid = ? AND %1").arg(QLatin1String(kNotModeRow)),
                         {static_cast<qlonglong>(id)});
}

std::int64_t insertReviewEntry(const DatabasePtr& db, const QString& title, const QString& text)
{
    Transaction insert(db);
    // In a table without the window-mode row the entry would become the
    // first row and be taken for it; an empty mode row, which reads as no
    // mode chosen, goes in first.
    if (!db->SQLExecute(QStringLiteral("INSERT INTO Recall (Count) SELECT ? WHERE NOT EXISTS (SELECT 1 FROM Recall)"),
                        {QStringLiteral("")}))
        return 0;
    DatabaseRecord record;
    record.Column(QStringLiteral("Chapter"), title);
    record.Column(QStringLiteral("Time"), text);
    if (!db->InsertRecord(QStringLiteral("Recall"), record))
        return 0;
    const std::int64_t id = lastResult(db, "last_insert_rowid");
    return insert.commit() ? id : 0;
}

bool updateReviewEntry(const DatabasePtr& db, std::int64_t id, const QString& title, const QString& text)
{
    const bool ok = db->SQLExecute(
        QStringLiteral("UPDATE Recall SET Chapter = ?, \"Time\" = ? WHERE rowid = ? AND %1").arg(QLatin1String(kNotModeRow)),
        {title, text, static_cast<qlonglong>(id)});
    return ok && changes(db) > 0;
}

bool deleteReviewEntry(const DatabasePtr& db, std::int64_t id)
{
    const bool ok = db->SQLExecute(
        QStringLiteral("DELETE FROM Recall WHERE rowid = ? AND %1").arg(QLatin1String(kNotModeRow)),
        {static_cast<qlonglong>(id)});
    return ok && changes(db) > 0;
}

ReviewEntryText readReviewEntry(const RecordSet* rs)
{
    if (!rs)
        return {};
    return {rs->Field(QStringLiteral("Chapter")), rs->Field(QStringLiteral("Time"))};
}

} // namespace data
