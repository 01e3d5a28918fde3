// The simulated exam window's statements over the question bank.
#include "data/RegistryQueries.h"

namespace data {

Read<RecordSet> categoryChapter(const DatabasePtr& db, const QString& category)
{
    if (!db)
        return {};
    return db->SQLSelect(QStringLiteral("SELECT * FROM Chapters WHERE UPPER(Chapter) = UPPER(?)"), {category});
}

} // namespace data
