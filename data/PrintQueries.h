#pragma once
// The printing center's statements: the print settings in the Settings1 row
// and the glossary and vocabulary rows its terminology jobs print. Every
// value goes in as a bound parameter.
#include "data/Database.h"
#include "data/RecordSet.h"

#include <QColor>
#include <QString>
#include <utility>
#include <vector>

namespace data {

// The one Settings1 row (the whole table, used on its first row).
RecordSetPtr printSettingsRow(const DatabasePtr& db);

// Writes columns of the Settings1 row (column names are the program's own,
// never user text). False when there is no connection or the write failed.
using SettingsValues = std::vector<std::pair<const char*, QString>>;
bool storeSettings(const DatabasePtr& db, const SettingsValues& values);

// The stored form of the print and text colours: "#RRGGBB". Anything that
// does not read as a colour reads as black.
QString storedColour(const QColor& colour);
QColor colourFromStored(const QString& stored);

// "select ID, terms, def, chapter from Terms order by terms"
RecordSetPtr glossaryTerms(const DatabasePtr& db);
// "select ID, Terms, Def, Extra from Vocab"
RecordSetPtr vocabularyTest(const DatabasePtr& db);
// "select * from Terms order by random() limit " and the count, bound.
RecordSetPtr randomTerms(const DatabasePtr& db, int count);

} // namespace data
