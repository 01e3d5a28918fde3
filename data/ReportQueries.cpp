// Selects and counts of the drill window's reports and chapter printouts.
#include "data/ReportQueries.h"
#include "data/ContentsQueries.h"
#include "platform/Text.h"

namespace data {

// Matches the whole-bank key "All" through plat::sameText; any other text is taken as a chapter
// name.
bool isWholeBankKey(const QString& key)
{
    return plat::sameText(key, "All");
}

// Without a connection the result is an empty Read. The whole-bank key drops the chapter test, and
// any other key is bound as a parameter rather than spliced into the statement.
Read<RecordSet> questionMemory(const DatabasePtr& db, const QString& key)
{
    if (!db)
        return {};
    if (isWholeBankKey(key))
        return db->SQLSelect(QStringLiteral("SELECT * FROM Questions WHERE UPPER(X) = 'X' "));
    return db->SQLSelect(QStringLiteral("SELECT * FROM Questions WHERE UPPER(X) = 'X'  And UPPER(Chapter) = UPPER(?)"),
                         {key});
}

Read<RecordSet> chapterForPrint(const DatabasePtr& db, const QString& key)
{
    if (!db)
        return {};
    if (isWholeBankKey(key))
        return db->SQLSelect(QStringLiteral("SELECT * FROM Questions"));
    return db->SQLSelect(QStringLiteral("SELECT * FROM Questions WHERE UPPER(Chapter) = UPPER(?)"), {key});
}

// Counts through countBank or countChapter from ContentsQueries; a missing connection is left for
// those to handle.
Read<long long> questionsOf(const DatabasePtr& db, const QString& key)
{
    return isWholeBankKey(key) ? countBank(db) : countChapter(db, key);
}

} // namespace data
