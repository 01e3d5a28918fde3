#pragma once
#include "data/Database.h"

#include <functional>

namespace data {

// Writes that belong together (one graded answer's rows, a chapter moved as
// a whole) go to the bank in one transaction: stored whole or not at all, and
// one wait for the disk. Every other statement commits as it runs.
//
// The object begins a transaction unless its connection is already inside
// one; then it opens a savepoint within it. The outermost object takes the
// bank's write lock at once, so that a bank another program holds fails
// before anything is written or shown, and its commit() stores everything.
// An inner object's commit() releases its savepoint only: its writes join
// the outer transaction, which still decides whether they are stored, so a
// true from it does not mean "in the bank". A caller that shows or does
// something only once its writes are stored (moving on to the next
// question, say) hands that to whenStored(), which waits for the outermost
// commit. An object not committed rolls back its own writes when it goes.
//
// A write that fails inside, whatever the cause, is told to the user once
// (data/Bank.h); every later write of the operation fails at once, and ok()
// and commit() say false until the outermost object goes, so the caller
// counts and reports nothing as done. Whether the step may be tried again
// follows from the cause (Database::refusalMendable); the notice says
// "try again" only then, and otherwise what the step loses, which the
// outermost object may name (`lost`). Whatever rolls
// back puts the rows its writes changed in the connection's record sets
// back as they were, so that no set holds what the bank does not.
class Transaction {
public:
    explicit Transaction(const DatabasePtr& db, QString lost = {});
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // False when the transaction could not begin or a write of it failed.
    bool ok() const;
    // The outermost object: true when the writes are in the bank (COMMIT
    // succeeded, or nothing was open and nothing failed). An inner object:
    // true when its writes joined the outer transaction, which is not yet
    // the bank. A failed COMMIT or a failed write is rolled back, so the bank
    // is never left locked, and gives false.
    [[nodiscard]] bool commit();
    // Runs `then` once the writes of this object are in the bank: at the
    // outermost commit that stores them, never when they are rolled back.
    void whenStored(std::function<void()> then);
    // Whether this object opened the transaction (rather than a savepoint in one).
    bool began() const { return began_; }

private:
    void rollback();
    // The outermost transaction has ended without being stored: the
    // record sets' rows go back and nothing waits for it any longer.
    void forget();
    // Whether the transaction this object began or nested in is still the open one.
    bool stillOpen() const;
    DatabasePtr db_;
    bool began_ = false;
    bool stored_ = false;    // the outermost object's COMMIT succeeded
    QString savepoint_;      // the savepoint of a nested object while it is open
    bool counted_ = false;   // counted among the connection's open transaction objects
    long long serial_ = 0;
    // How many rows were changed and steps waiting when this savepoint opened.
    size_t changedAtStart_ = 0;
    size_t waitingAtStart_ = 0;
};

// The same for a write through a record set's Update or DeleteRecord.
void partOfStep(const RecordSet& rs, bool written);

} // namespace data
