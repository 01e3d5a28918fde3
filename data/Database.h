#pragma once
#include "data/BankCheck.h"
#include "data/Read.h"
#include "data/RecordSet.h"

#include <QString>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace data {

// Values bound to the "?" placeholders of a statement, in order.
using Params = std::vector<QVariant>;

// A record of named column values for InsertRecord.
class DatabaseRecord {
public:
    void Column(const QString& name, const QString& value) { cols_.emplace_back(name, value); }
    const std::vector<std::pair<QString, QString>>& columns() const { return cols_; }
private:
    std::vector<std::pair<QString, QString>> cols_;
};

// One row of a walk (Database::SQLEach), read in place: its cells are good
// only while the walk stands on the row.
class RowCells {
public:
    // The row's identity when the select reads a single table, else 0.
    std::int64_t rowid() const;
    // A cell by its position in the select, as stored text; null and missing read as "".
    QString text(int column) const;
private:
    friend class Database;
    RowCells(sqlite3_stmt* stmt, int first) : stmt_(stmt), first_(first) {}
    sqlite3_stmt* stmt_;
    int first_;
};

// One connection to an SQLite file. It never creates the file: a missing,
// unreadable or non-database file, a bank without its tables, one this user
// may not write and one another program holds locked is a failed Connect(),
// with trouble() saying which. Every write is committed when it is made
// (autocommit); writes that belong together go through a data::Transaction
// (data/Transaction.h).
class Database : public std::enable_shared_from_this<Database> {
public:
    explicit Database(QString path);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    const QString& path() const { return path_; }
    [[nodiscard]] bool Connect();
    // Connect(), and a file without the question bank's tables and columns
    // is a failed connection too.
    [[nodiscard]] bool ConnectBank();
    bool connected() const { return db_ != nullptr; }

    // A select yields a record set on its first row, or a refusal when the
    // database rejects the statement.
    [[nodiscard]] Read<RecordSet> SQLSelect(const QString& sql, const Params& params = {});
    // The rows SQLSelect gives for a statement that reads one whole table
    // ("select ... from T", no clauses), in the same order, read a page at a
    // time as the set's walk reaches them. A table without rowids is read whole.
    [[nodiscard]] Read<RecordSet> SQLSelectAsWalked(const QString& sql);
    // The rows SQLSelect gives for a statement that reads one whole table, in
    // the same order, all counted at once, but the cells of each row read only
    // when a move first reaches it, with the unread rows next to it: a set of
    // the whole bank shows its first question without copying every row.
    // A table without rowids is read whole.
    [[nodiscard]] Read<RecordSet> SQLSelectCellsWhenReached(const QString& sql);
    [[nodiscard]] bool SQLExecute(const QString& sql, const Params& params = {});
    [[nodiscard]] bool InsertRecord(const QString& table, const DatabaseRecord& record);
    QString ErrorMessage() const { return error_; }
    // Inside a transaction that has not ended yet.
    bool inTransaction() const;
    // Why Connect() failed; and, on a thread other than the GUI thread, where
    // nothing is told, what a statement met (a damaged or locked bank).
    BankTrouble trouble() const { return trouble_; }
    // Runs a select and hands its rows to `each` one by one, in the order the
    // statement returns them, keeping none: a walk over many rows that needs
    // a few of their cells. False when the database rejects the statement.
    [[nodiscard]] bool SQLEach(const QString& sql, const Params& params, const std::function<void(const RowCells&)>& each);
    // A number that changes whenever another connection, in this program or
    // another, has committed a change to the bank since it was last asked;
    // this connection's own writes leave it. -1 when it cannot be read.
    [[nodiscard]] std::int64_t othersVersion();
    // Whether the cause of the last statement this connection had refused
    // in the step under way (the outermost transaction's) is one that trying
    // again can mend (data/Bank.h, tryingAgainCanMend): false when nothing
    // was refused.
    [[nodiscard]] bool refusalMendable() const;

private:
    friend class RecordSet;
    friend class Transaction;
    friend void partOfStep(const std::shared_ptr<Database>& db, bool written);
    long long transactions_ = 0;   // transactions begun, so that each knows its own
    int scopes_ = 0;               // Transaction objects alive on this connection
    // A write of the operation under way failed and the user has been told:
    // its later writes fail at once, without a second wait or notice.
    bool writeFailed_ = false;
    // SQLite's code for the last statement refused in the step under way.
    int refusal_ = 0;
    // What the step under way loses when it is refused for a cause that
    // trying again cannot mend, as its outermost Transaction names it.
    QString stepLost_;
    // The rows of this connection's record sets that the open transaction
    // changed, as they were before: a rollback puts them back, so that no
    // set shows what the bank does not hold.
    struct ChangedRow {
        std::weak_ptr<RecordSet> set;
        int position;
        RecordSet::Row before;
    };
    std::vector<ChangedRow> changed_;
    void rowChanged(RecordSet& set, int position, const RecordSet::Row& before);
    // Puts back the rows changed since the `from`th change, latest first.
    void undoChanges(size_t from);
    // What waits for the open transaction to be stored (Transaction::whenStored).
    std::vector<std::function<void()>> whenStored_;
    bool connect(bool bankTables);
    // Prepares a select and binds its values; with a `table`, the statement
    // also fetches each row's rowid first (`hasRowid`). nullptr when refused.
    sqlite3_stmt* prepareSelect(const QString& sql, const Params& params, const QString& table, bool& hasRowid);
    // A read or write in a step that found the bank locked fails at once,
    // untold (lockedThisStep); not inside this connection's own transaction.
    bool refusedAtOnce();
    // Keeps and tells why a statement failed.
    void failed(int rc, bool reading);
    // A set with the columns of a prepared select (after its rowid when it has one), and no rows.
    std::shared_ptr<RecordSet> emptySetOf(sqlite3_stmt* stmt, bool hasRowid);
    // Copies the cells of a select's current row into a set's blocks.
    class RowCopier;
    // Steps a statement to its end, each row copied into `rs`; SQLite's last code.
    int readRows(sqlite3_stmt* stmt, RecordSet& rs, bool hasRowid);
    // A stored read of a set's rows, its two numbers bound; nullptr when refused.
    sqlite3_stmt* prepareRead(const QByteArray& sql, std::int64_t first, std::int64_t second);
    // The next page of a set read as walked; false when it could not be read.
    bool readPage(RecordSet& rs);
    // The cells of the rows `first`..`last` of a set whose cells are read
    // when reached, where the table still holds them; false when unreadable.
    bool readCells(RecordSet& rs, int first, int last);
    QString path_;
    sqlite3* db_ = nullptr;
    QString error_;
    BankTrouble trouble_ = BankTrouble::None;
};

using DatabasePtr = std::shared_ptr<Database>;

// The first cell of a select's first row as a whole number (0 with no row or
// a null cell); refused when the bank refused the select, or with no
// connection.
[[nodiscard]] Read<long long> readNumber(const DatabasePtr& db, const QString& sql, const Params& params = {});

// A write made inside an open transaction (data/Transaction.h), whose
// commit() decides for the whole step: a write that says false fails the
// step, so its later writes and its commit() fail too, and the step looks at
// its commit, not at each write. (A refused write has been told already.) A
// write made outside a transaction has to be looked at where it is made: one
// handed here is a mistake of ours, and debug builds stop on it.
void partOfStep(const DatabasePtr& db, bool written);

// The question bank's fixed location: <Documents>/Quillmoor Data/QZ7CD.rsd.
[[nodiscard]] QString bankPath();

// How long a connection made from now on waits for another program's lock
// before the bank counts as locked: five seconds. Tests shorten it.
void setLockWait(int milliseconds);
[[nodiscard]] int lockWait();

// A read or a connection refused because another program holds the bank
// locked is told once in a step of the user's: the step's later reads,
// writes and connections fail at once, untold, without another wait. The
// next turn of the event loop starts afresh.
[[nodiscard]] bool lockedThisStep();
void foundLocked();

} // namespace data
