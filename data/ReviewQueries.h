#pragma once
#include "data/Database.h"
#include "data/RecordSet.h"

#include <QString>
#include <cstdint>

// The chapter review window's statements over Recall. A review entry is a
// Recall row: Chapter holds its title, Time its text. The table's first row
// carries the window mode instead, so the entry statements leave it out.
// Entries are found again by their row identity (rowid), never by title:
// titles need not be unique.
namespace data {

// A review entry as the window reads it from the current row of a set of
// entries; empty texts with no set or no current row.
struct ReviewEntryText {
    QString title, text;
};
[[nodiscard]] ReviewEntryText readReviewEntry(const RecordSet* rs);

// The review entries: every Recall row but the first, in table order.
[[nodiscard]] Read<RecordSet> reviewEntries(const DatabasePtr& db);
// The number of review entries the table holds.
[[nodiscard]] Read<long long> countReviewEntries(const DatabasePtr& db);
// One entry by its identity; an empty set when no entry has it (the
// window-mode row included).
[[nodiscard]] Read<RecordSet> reviewEntry(const DatabasePtr& db, std::int64_t id);
// Stores a new entry; its identity, or 0 when the bank refused it. A table
// without the window-mode row gets an empty one before the entry.
[[nodiscard]] std::int64_t insertReviewEntry(const DatabasePtr& db, const QString& title, const QString& text);
// Changes the title and text of an entry; false when no entry has that identity.
[[nodiscard]] bool updateReviewEntry(const DatabasePtr& db, std::int64_t id, const QString& title, const QString& text);
// Removes an entry; false when no entry has that identity.
[[nodiscard]] bool deleteReviewEntry(const DatabasePtr& db, std::int64_t id);

} // namespace data
