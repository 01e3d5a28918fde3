#pragma once
// The statements of the session reports and the chapter printouts. A chapter
// key is a chapter name or "All" (any letter case) for the whole bank; keys
// are bound and compared as UPPER(Chapter) = UPPER(?).
#include "data/Database.h"
#include "data/RecordSet.h"

#include <QString>

namespace data {

[[nodiscard]] bool isWholeBankKey(const QString& key);

// The question memory (X = "X") of a chapter key:
// "SELECT * FROM Questions WHERE UPPER(X) = 'X'  And UPPER(Chapter) = ..."
[[nodiscard]] Read<RecordSet> questionMemory(const DatabasePtr& db, const QString& key);
// The questions of a chapter key, in the order the bank returns them.
[[nodiscard]] Read<RecordSet> chapterForPrint(const DatabasePtr& db, const QString& key);
// How many questions a chapter key holds.
[[nodiscard]] Read<long long> questionsOf(const DatabasePtr& db, const QString& key);

} // namespace data
