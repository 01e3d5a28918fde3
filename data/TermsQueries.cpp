// The statements of the terminology library and the custom vocabulary test.
#include "data/TermsQueries.h"

namespace data {

namespace {
// allTerms and listTerms share this statement, and listTerms relies on column 1 being terms.
const QString kAllTerms = QStringLiteral("select ID, terms, def, chapter from Terms");
} // namespace

Read<RecordSet> allTerms(const DatabasePtr& db)
{
    return db->SQLSelect(kAllTerms);
}

Read<ListedTerms> listTerms(const DatabasePtr& db)
{
    ListedTerms listed;
    // The list is empty only on the first row, so firstRow holds that row's rowid.
    const bool read = db->SQLEach(kAllTerms, {}, [&listed](const RowCells& row) {
        if (listed.terms.isEmpty())
            listed.firstRow = row.rowid();
        listed.terms.append(row.text(1));
    });
    // A failed read gives an empty Read and drops the terms gathered so far.
    return read ? Read<ListedTerms>(std::move(listed)) : Read<ListedTerms>();
}

Read<RecordSet> termRow(const DatabasePtr& db, std::int64_t rowid)
{
    // The identity is bound as a qlonglong.
    return db->SQLSelect(QStringLiteral("SELECT * FROM Terms WHERE rowid = ?"), {QVariant(qlonglong(rowid))});
}

Read<RecordSet> termsNamed(const DatabasePtr& db, const QString& term)
{
    return db->SQLSelect(QStringLiteral("SELECT * FROM Terms WHERE UPPER(terms) = UPPER(?)"), {term});
}

Read<RecordSet> termsLike(const DatabasePtr& db, const QString& pattern)
{
    // ?1 is bound once and used twice. The exact match compares to 1 and sorts first under DESC,
    // then rowid keeps table order. For example, pattern "50%" lists a term "50%" ahead of "500
    // hours".
    return db->SQLSelect(QStringLiteral("SELECT * FROM Terms WHERE UPPER(terms) Like UPPER(?1) "
                                        "ORDER BY UPPER(terms) = UPPER(?1) DESC, rowid"),
                         {pattern});
}

Read<RecordSet> insertTerm(const DatabasePtr& db, const QString& term, const QString& definition)
{
    DatabaseRecord record;
    record.Column(QStringLiteral("Terms"), term);
    record.Column(QStringLiteral("Def"), definition);
    // A refused insert gives an empty Read without querying for the row.
    if (!db->InsertRecord(QStringLiteral("Terms"), record))
        return {};
    // last_insert_rowid() belongs to this connection, so no other writer can slip in between.
    return db->SQLSelect(QStringLiteral("SELECT * FROM Terms WHERE rowid = last_insert_rowid()"));
}

Read<long long> countTerms(const DatabasePtr& db)
{
    // The count goes through readNumber, which gives the Read.
    return readNumber(db, QStringLiteral("SELECT COUNT(*) AS n FROM Terms"));
}

Read<RecordSet> vocabWords(const DatabasePtr& db)
{
    return db->SQLSelect(QStringLiteral("select ID, Terms, Def, Extra from Vocab"));
}

Read<RecordSet> vocabNamed(const DatabasePtr& db, const QString& word)
{
    return db->SQLSelect(QStringLiteral("SELECT * FROM Vocab WHERE UPPER(terms) = UPPER(?)"), {word});
}

bool insertVocab(const DatabasePtr& db, const QString& term, const QString& definition)
{
    DatabaseRecord record;
    record.Column(QStringLiteral("Terms"), term);
    record.Column(QStringLiteral("Def"), definition);
    // Reports only whether InsertRecord succeeded; no row is read back, unlike insertTerm.
    return db->InsertRecord(QStringLiteral("Vocab"), record);
}

bool clearVocab(const DatabasePtr& db)
{
    // Runs with no bound values, and the result is SQLExecute's success.
    return db->SQLExecute(QStringLiteral("DELETE FROM Vocab"));
}

TermRow readTerm(const RecordSet* rs)
{
    // A null set gives a TermRow with two empty texts.
    if (!rs)
        return {};
    return {rs->Field(QStringLiteral("terms")), rs->Field(QStringLiteral("def"))};
}

void assignTerm(RecordSet& rs, const TermRow& row)
{
    rs.setField(QStringLiteral("Terms"), row.term);
    rs.setField(QStringLiteral("Def"), row.definition);
}

} // namespace data
