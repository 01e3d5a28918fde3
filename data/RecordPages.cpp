// Record sets read as walked: the next page of rows is read when a move
// reaches the end of the rows read so far, so a long table walked only at
// its start is never read whole. Sets whose cells are read when reached hold
// every row from the start, and read a page of rows' cells as moves reach them.
#include "data/Database.h"
#include "data/RecordSet.h"

#include <algorithm>
#include <sqlite3.h>
#include <vector>

namespace data {

sqlite3_stmt* Database::prepareRead(const QByteArray& sql, std::int64_t first, std::int64_t second)
{
    sqlite3_stmt* stmt = nullptr;
    if (!db_ || refusedAtOnce())
        return nullptr;
    if (const int rc = sqlite3_prepare_v2(db_, sql.constData(), static_cast<int>(sql.size()), &stmt, nullptr);
        rc != SQLITE_OK) {
        failed(rc, true);
        return nullptr;
    }
    sqlite3_bind_int64(stmt, 1, first);
    sqlite3_bind_int64(stmt, 2, second);
    return stmt;
}

bool Database::readPage(RecordSet& rs)
{
    sqlite3_stmt* stmt = prepareRead(rs.pages_.sql, rs.pages_.after, rs.pages_.size);
    if (!stmt)
        return false;
    const size_t before = rs.rows_.size();
    const int rc = readRows(stmt, rs, true);
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) {
        failed(rc, true);
        return false;
    }
    rs.pageRead(rs.rows_.size() - before);
    return true;
}

void RecordSet::pageRead(size_t read)
{
    if (read > 0)
        pages_.after = rows_.back().rowid;
    if (read < static_cast<size_t>(pages_.size))
        pages_.sql.clear();
    // A walk that goes on is likely to go far: pages grow as it does.
    pages_.size = std::min(pages_.size * 2, 4096);
}

void RecordSet::readTo(int position)
{
    while (!pages_.sql.isEmpty() && position >= static_cast<int>(rows_.size())) {
        const auto db = db_.lock();
        if (!db) {
            pages_.sql.clear();
        } else if (!db->readPage(*this)) {
            // Refused (the bank locked): the rows after are read by a later move.
            readRefused_ = true;
            return;
        }
    }
}

void RecordSet::readCells(int position, bool back)
{
    const int count = static_cast<int>(rows_.size());
    if (cells_.sql.isEmpty() || position < 0 || position >= count || rows_[position].data)
        return;
    int first = position;
    int last = position;
    while (back && first > 0 && last - first + 1 < cells_.size && !rows_[first - 1].data)
        --first;
    while (!back && last + 1 < count && last - first + 1 < cells_.size && !rows_[last + 1].data)
        ++last;
    if (const auto db = db_.lock(); db && !db->readCells(*this, first, last)) {
        // Refused (the bank locked): the rows stay unread, for a later move to read.
        readRefused_ = true;
        return;
    }
    // A row deleted since the set was read reads as empty.
    const int columns = columnCount();
    const std::vector<const char*> none(columns, nullptr);
    const std::vector<int> sizes(columns, 0);
    for (int i = first; i <= last; ++i)
        if (!rows_[i].data)
            rows_[i] = makeRow(rows_[i].rowid, columns, none.data(), sizes.data());
    // A walk that goes on is likely to go far: pages grow as it does.
    cells_.size = std::min(cells_.size * 2, 4096);
}

} // namespace data
