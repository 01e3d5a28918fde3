// Record sets read as walked: the next page of rows is read when a move
// reaches the end of the rows read so far, so a long table walked only at
// its start is never read whole.
#include "data/Database.h"
#include "data/RecordSet.h"

#include <algorithm>
#include <sqlite3.h>

namespace data {

bool Database::readPage(RecordSet& rs)
{
    if (!db_)
        return false;
    sqlite3_stmt* stmt = nullptr;
    const QByteArray& sql = rs.pages_.sql;
    if (const int rc = sqlite3_prepare_v2(db_, sql.constData(), static_cast<int>(sql.size()), &stmt, nullptr);
        rc != SQLITE_OK) {
        failed(rc, true);
        return false;
    }
    sqlite3_bind_int64(stmt, 1, rs.pages_.after);
    sqlite3_bind_int64(stmt, 2, rs.pages_.size);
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
        if (!db || !db->readPage(*this))
            pages_.sql.clear();
    }
}

} // namespace data
