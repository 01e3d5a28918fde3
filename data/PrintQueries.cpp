// The printing center's statements over Settings1, Terms and Vocab.
#include "data/PrintQueries.h"

namespace data {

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
