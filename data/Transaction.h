#pragma once
#include "data/Database.h"

namespace data {

// Writes that belong together (one graded answer's rows, a chapter moved as
// a whole) go to the bank in one transaction: stored whole or not at all, and
// one wait for the disk. Every other statement commits as it runs.
//
// The object begins a transaction unless its connection is already inside
// one, which it then joins. commit() stores everything written so far on the
// connection, also the writes of a transaction it joined, so that nothing
// stays locked while the program goes on to ask or show something; later
// writes of the outer scope then commit as they run. An object that began a
// transaction nobody committed rolls it back when it goes.
class Transaction {
public:
    explicit Transaction(const DatabasePtr& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // True when the writes are in the bank: nothing was open, or COMMIT
    // succeeded. A failed COMMIT is rolled back, so the bank is never left
    // locked, and gives false.
    bool commit();
    // Whether this object opened (rather than joined) a transaction.
    bool began() const { return began_; }

private:
    DatabasePtr db_;
    bool began_ = false;
    long long serial_ = 0;
};

} // namespace data
