/*
 * Builds text for SQL statements: double-quoted identifiers and escaped single-quoted literal
 * text, each made by doubling its own quote character.
 */
#include "data/SqlText.h"

namespace data {

QString quotedIdentifier(const QString& name)
{
    QString doubled = name;
    doubled.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + doubled + QLatin1Char('"');
}

QString EscapeSQLData(const QString& text)
{
    QString escaped = text;
    return escaped.replace(QLatin1Char('\''), QLatin1String("''"));
}

} // namespace data
