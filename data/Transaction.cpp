// One transaction over a connection, begun or joined, committed or rolled back.
#include "data/Transaction.h"

#include <sqlite3.h>

namespace data {

Transaction::Transaction(const DatabasePtr& db) : db_(db)
{
    if (!db_ || !db_->connected())
        return;
    counted_ = true;
    if (db_->scopes_++ == 0)
        db_->writeFailed_ = false;   // a new operation starts afresh
    if (db_->inTransaction())
        return;
    began_ = db_->SQLExecute(QStringLiteral("BEGIN IMMEDIATE"));
    if (began_)
        serial_ = ++db_->transactions_;
    else
        db_->writeFailed_ = true;
}

Transaction::~Transaction()
{
    if (!counted_)
        return;
    --db_->scopes_;
    // Rolls back only the transaction this object began, if it is still the open one.
    if (began_ && db_->inTransaction() && db_->transactions_ == serial_)
        rollback();
}

bool Transaction::ok() const
{
    return db_ && db_->connected() && !db_->writeFailed_;
}

void Transaction::rollback()
{
    sqlite3_exec(db_->db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

bool Transaction::commit()
{
    if (!db_ || !db_->connected())
        return false;
    if (db_->writeFailed_) {
        if (db_->inTransaction())
            rollback();
        return false;
    }
    if (!db_->inTransaction())
        return true;
    if (db_->SQLExecute(QStringLiteral("COMMIT")))
        return true;
    rollback();
    db_->writeFailed_ = true;
    return false;
}

} // namespace data
