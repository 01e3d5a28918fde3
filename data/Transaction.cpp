#include "data/Transaction.h"

namespace data {

Transaction::Transaction(const DatabasePtr& db) : db_(db)
{
    if (!db_ || !db_->connected() || db_->inTransaction())
        return;
    began_ = db_->SQLExecute(QStringLiteral("BEGIN"));
    if (began_)
        serial_ = ++db_->transactions_;
}

Transaction::~Transaction()
{
    // Rolls back only the transaction this object began, if it is still the open one.
    if (began_ && db_->inTransaction() && db_->transactions_ == serial_)
        db_->SQLExecute(QStringLiteral("ROLLBACK"));
}

bool Transaction::commit()
{
    if (!db_ || !db_->inTransaction())
        return true;
    if (db_->SQLExecute(QStringLiteral("COMMIT")))
        return true;
    db_->SQLExecute(QStringLiteral("ROLLBACK"));
    return false;
}

} // namespace data
