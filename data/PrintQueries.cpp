// The printing center's statements over Settings1, Terms and Vocab.
#include "data/PrintQueries.h"

namespace data {

Read<RecordSet> glossaryTerms(const DatabasePtr& db)
{
    // A null db gives the default Read, a refusal, rather than an empty set of rows.
    return db ? db->SQLSelect(QStringLiteral("select ID, terms, def, chapter from Terms order by terms")) : Read<RecordSet>();
}

Read<RecordSet> vocabularyTest(const DatabasePtr& db)
{
    return db ? db->SQLSelect(QStringLiteral("select ID, Terms, Def, Extra from Vocab")) : Read<RecordSet>();
}

Read<RecordSet> randomTerms(const DatabasePtr& db, int count)
{
    // The count is bound to LIMIT ?, and random() orders the table anew on each call, so each call
    // draws its own selection.
    return db ? db->SQLSelect(QStringLiteral("select * from Terms order by random() limit ?"), {count}) : Read<RecordSet>();
}

} // namespace data
