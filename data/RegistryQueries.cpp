// The simulated exam window's statements over the question bank.
#include "data/RegistryQueries.h"

namespace data {

RecordSetPtr categoryChapter(const DatabasePtr& db, const QString& category)
{
    if (!db)
        return nullptr;
    return db->SQLSelect(QStringLiteral("SELECT * FROM Chapters WHERE UPPER(Chapter) = UPPER(?)"), {category});
}

} // namespace data
