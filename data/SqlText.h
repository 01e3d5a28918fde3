#pragma once
#include <QString>

// Text helpers for statements: identifiers the program writes into SQL
// itself, and the one escape for a text inside a single-quoted literal.
namespace data {

// A table or column name in double quotes, its own quotes doubled.
[[nodiscard]] QString quotedIdentifier(const QString& name);

// Doubles every "'" of a text, for a text inside a single-quoted SQL
// literal. Values the user types go in as bound parameters instead.
[[nodiscard]] QString EscapeSQLData(const QString& text);

} // namespace data
