// The printing center's statements over Settings1, Terms and Vocab.
#include "data/PrintQueries.h"

namespace data {

RecordSetPtr printSettingsRow(const DatabasePtr& db)
{
    return db ? db->SQLSelect(QStringLiteral("SELECT * FROM Settings1")) : nullptr;
}

bool storeSettings(const DatabasePtr& db, const SettingsValues& values)
{
    if (!db || values.empty())
        return false;
    QString sql = QStringLiteral("UPDATE Settings1 SET ");
    Params params;
    for (std::size_t i = 0; i < values.size(); ++i) {
        sql += QString::fromLatin1(values[i].first) + QStringLiteral(" = ?");
        if (i + 1 < values.size())
            sql += QStringLiteral(", ");
        params.emplace_back(values[i].second);
    }
    sql += QStringLiteral(" WHERE rowid = (SELECT rowid FROM Settings1 LIMIT 1)");
    return db->SQLExecute(sql, params);
}

QString storedColour(const QColor& colour)
{
    return colour.name(QColor::HexRgb).toUpper();
}

QColor colourFromStored(const QString& stored)
{
    const QColor c(stored.trimmed());
    return c.isValid() ? c : QColor(Qt::black);
}

RecordSetPtr glossaryTerms(const DatabasePtr& db)
{
    return db ? db->SQLSelect(QStringLiteral("select ID, terms, def, chapter from Terms order by terms")) : nullptr;
}

RecordSetPtr vocabularyTest(const DatabasePtr& db)
{
    return db ? db->SQLSelect(QStringLiteral("select ID, Terms, Def, Extra from Vocab")) : nullptr;
}

RecordSetPtr randomTerms(const DatabasePtr& db, int count)
{
    return db ? db->SQLSelect(QStringLiteral("select * from Terms order by random() limit ?"), {count}) : nullptr;
}

} // namespace data
