// One transaction over a connection, or a savepoint within the open one,
// committed or rolled back.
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
    if (db_->inTransaction()) {
        const QString name = QStringLiteral("scope%1").arg(db_->scopes_);
        if (db_->SQLExecute(QStringLiteral("SAVEPOINT %1").arg(name))) {
            savepoint_ = name;
            serial_ = db_->transactions_;
        }
        return;
    }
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
    if (!stillOpen())
        return;
    if (began_) {
        rollback();
    } else if (!savepoint_.isEmpty()) {
        const QByteArray name = savepoint_.toUtf8();
        sqlite3_exec(db_->db_, ("ROLLBACK TO " + name).constData(), nullptr, nullptr, nullptr);
        sqlite3_exec(db_->db_, ("RELEASE " + name).constData(), nullptr, nullptr, nullptr);
    }
}

bool Transaction::stillOpen() const
{
    return (began_ || !savepoint_.isEmpty()) && db_->inTransaction() && db_->transactions_ == serial_;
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
    // A failed write fails the whole operation, outer scopes included.
    if (db_->writeFailed_) {
        if (db_->inTransaction())
            rollback();
        return false;
    }
    if (!stillOpen())
        return true;   // committed or released already
    if (!savepoint_.isEmpty()) {
        const bool released = db_->SQLExecute(QStringLiteral("RELEASE %1").arg(savepoint_));
        savepoint_.clear();
        return released;
    }
    if (db_->SQLExecute(QStringLiteral("COMMIT")))
        return true;
    rollback();
    db_->writeFailed_ = true;
    return false;
}

} // namespace data
