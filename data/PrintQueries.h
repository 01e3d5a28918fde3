#pragma once
// The printing center's statements over the terminology tables: the
// glossary and vocabulary rows its jobs print (its settings are the
// Settings1 row: settingsRow and storeSettings). Values are bound.
#include "data/Database.h"
#include "data/RecordSet.h"

#include <QString>

namespace data {

// "select ID, terms, def, chapter from Terms order by terms"
[[nodiscard]] Read<RecordSet> glossaryTerms(const DatabasePtr& db);
// "select ID, Terms, Def, Extra from Vocab"
[[nodiscard]] Read<RecordSet> vocabularyTest(const DatabasePtr& db);
// "select * from Terms order by random() limit " and the count, bound.
[[nodiscard]] Read<RecordSet> randomTerms(const DatabasePtr& db, int count);

} // namespace data
