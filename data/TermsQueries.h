#pragma once
#include "data/Database.h"
#include "data/RecordSet.h"

#include <QString>
#include <QStringList>
#include <cstdint>

// The statements of the terminology library (table Terms) and of the custom
// vocabulary test (table Vocab). Terms and words are bound, never spliced in,
// and compared with UPPER on both sides so that the comparison ignores letter
// case the same way for the column and for the text.
namespace data {

// A Terms or Vocab row as the windows read and write it: the term and its
// definition. With no set or no current row both read as empty texts.
struct TermRow {
    QString term, definition;
};
[[nodiscard]] TermRow readTerm(const RecordSet* rs);
// Assigns the term and definition to the current row of an editable Terms
// set, between the caller's Edit and Update.
void assignTerm(RecordSet& rs, const TermRow& row);

// Every term in the table's own order.
[[nodiscard]] Read<RecordSet> allTerms(const DatabasePtr& db);
// The terms of allTerms as stored, read straight into texts, and the first
// row's identity (0 with no rows): what a list of every term needs, without a
// record set of every row.
struct ListedTerms {
    QStringList terms;
    std::int64_t firstRow = 0;
};
[[nodiscard]] Read<ListedTerms> listTerms(const DatabasePtr& db);
// The Terms row with identity `rowid` (editable); no row when there is none.
[[nodiscard]] Read<RecordSet> termRow(const DatabasePtr& db, std::int64_t rowid);
// The Terms rows whose term equals `term`, letter case ignored.
[[nodiscard]] Read<RecordSet> termsNamed(const DatabasePtr& db, const QString& term);
// The Terms rows whose term matches `pattern` with LIKE ("%" and "_" are its
// wildcards); a row equal to the pattern itself comes first, so that a term
// that holds a wildcard character is still the one shown when typed in full.
[[nodiscard]] Read<RecordSet> termsLike(const DatabasePtr& db, const QString& pattern);
// Inserts a term and returns its row (editable), or a refusal when the bank refused.
[[nodiscard]] Read<RecordSet> insertTerm(const DatabasePtr& db, const QString& term, const QString& definition);
[[nodiscard]] Read<long long> countTerms(const DatabasePtr& db);

// Every word of the custom test in the table's own order.
[[nodiscard]] Read<RecordSet> vocabWords(const DatabasePtr& db);
// The Vocab rows whose term equals `word`, letter case ignored.
[[nodiscard]] Read<RecordSet> vocabNamed(const DatabasePtr& db, const QString& word);
[[nodiscard]] bool insertVocab(const DatabasePtr& db, const QString& term, const QString& definition);
// Deletes the whole custom test in one statement.
[[nodiscard]] bool clearVocab(const DatabasePtr& db);

} // namespace data
