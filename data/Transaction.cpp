// One transaction over a connection, or a savepoint within the open one,
// committed or rolled back.
#include "data/Transaction.h"

#include <algorithm>
#include <sqlite3.h>

namespace data {

Transaction::Transaction(const DatabasePtr& db, QString lost) : db_(db)
{
    if (!db_ || !db_->connected())
        return;
    counted_ = true;
    if (db_->scopes_++ == 0) {
        // A new operation starts afresh.
        db_->writeFailed_ = false;
        db_->refusal_ = SQLITE_OK;
        db_->stepLost_ = std::move(lost);
    }
    if (db_->inTransaction()) {
        const QString name = QStringLiteral("scope%1").arg(db_->scopes_);
        if (db_->SQLExecute(QStringLiteral("SAVEPOINT %1").arg(name))) {
            savepoint_ = name;
            serial_ = db_->transactions_;
            changedAtStart_ = db_->changed_.size();
            waitingAtStart_ = db_->whenStored_.size();
        }
        return;
    }
    db_->changed_.clear();
    db_->whenStored_.clear();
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
    if (--db_->scopes_ == 0)
        db_->stepLost_.clear();
    if (began_) {
        if (!stored_) {
            if (stillOpen())
                rollback();
            forget();
        }
        return;
    }
    if (!savepoint_.isEmpty() && stillOpen()) {
        const QByteArray name = savepoint_.toUtf8();
        sqlite3_exec(db_->db_, ("ROLLBACK TO " + name).constData(), nullptr, nullptr, nullptr);
        sqlite3_exec(db_->db_, ("RELEASE " + name).constData(), nullptr, nullptr, nullptr);
        db_->undoChanges(changedAtStart_);
        db_->whenStored_.resize(std::min(db_->whenStored_.size(), waitingAtStart_));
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

void Transaction::forget()
{
    db_->undoChanges(0);
    db_->whenStored_.clear();
}

bool Transaction::commit()
{
    if (!db_ || !db_->connected())
        return false;
    if (stored_)
        return true;
    // A failed write fails the whole operation, outer scopes included.
    if (db_->writeFailed_) {
        if (db_->inTransaction())
            rollback();
        forget();
        return false;
    }
    if (!stillOpen()) {
        // An outermost transaction that ended unstored (SQLite rolls back
        // on some failures by itself) stored nothing.
        if (began_) {
            forget();
            return false;
        }
        return true;   // released already
    }
    if (!savepoint_.isEmpty()) {
        const bool released = db_->SQLExecute(QStringLiteral("RELEASE %1").arg(savepoint_));
        savepoint_.clear();
        return released;
    }
    if (db_->SQLExecute(QStringLiteral("COMMIT"))) {
        stored_ = true;
        db_->changed_.clear();
        // What waited for these writes runs now that they are in the bank;
        // it may begin transactions of its own.
        const std::vector<std::function<void()>> waiting = std::move(db_->whenStored_);
        db_->whenStored_.clear();
        for (const auto& then : waiting)
            then();
        return true;
    }
    rollback();
    forget();
    db_->writeFailed_ = true;
    return false;
}

void Transaction::whenStored(std::function<void()> then)
{
    if (stored_) {
        then();
        return;
    }
    // Kept while the transaction holding these writes is open; one that has
    // ended unstored has nothing to wait for.
    if (counted_ && serial_ != 0 && db_->inTransaction() && db_->transactions_ == serial_)
        db_->whenStored_.push_back(std::move(then));
}

void partOfStep(const DatabasePtr& db, bool written)
{
    // Within a Transaction's scope, whether or not its transaction is still
    // open: SQLite rolls the whole of it back by itself when the disk is
    // full or fails, and the step's later writes are still part of it.
    Q_ASSERT_X(db && db->scopes_ > 0, "data::partOfStep", "a write outside a transaction is looked at where it is made");
    if (!written && db)
        db->writeFailed_ = true;
}

void partOfStep(const RecordSet& rs, bool written)
{
    partOfStep(rs.database(), written);
}

} // namespace data
