#pragma once
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include "data/Database.h"
#include "data/RecordSet.h"
#include "platform/testing/Fakes.h"
#include "support/CaseName.h"

struct sqlite3;

namespace testenv {

// The test run's fonts: only the DejaVu faces that set-up installs are seen
// (with the machine's own rendering settings), whatever else is installed,
// so that texts drawn in the tests are drawn in the same faces everywhere,
// fallbacks included. Call before the application object is made; `folder`
// holds the configuration for as long as the process runs.
void chooseFonts(const QString& folder);

// Writes a fresh sample bank (or a synthetic one) at the program's bank path.
void installSampleBank();
void installSyntheticBank(int questions, int chapters);
void removeBank();
// The sample bank's installer, which the build puts beside every test program.
QString installerBesideTests();
// What the program says when no bank is at the bank's place.
QString missingBankNotice();
// A connection on the installed bank, for checking what the program wrote.
data::DatabasePtr openBank();
// Runs `sql` (one statement or several) on a connection of the test's own,
// outside the program, making the bank file when there is none.
void rawExec(const QString& path, const QString& sql);
// Every name, every byte and every modification time under a folder: what
// work that writes nothing leaves as it found.
QByteArray folderDigest(const QString& folder);
// Damage as a failing disk or an interrupted copy leaves it: `length` bytes
// of the bank from `offset` overwritten with bytes drawn from a generator
// seeded with `seed`; the first page of a table (its root page) zeroed; the
// file cut short at `size` bytes.
void garbleBank(qint64 offset, qint64 length, unsigned seed);
void zeroFirstPageOf(const char* table);
void truncateBank(qint64 size);
// Runs pending events (deferred deletes, zero-period timers).
void processEvents(int rounds = 3);
// One column of every row of a record set, in order; the set is put back on
// the row it stood on.
QStringList columnOfRows(data::RecordSet& rs, const QString& column);

// While one lives, the program's connections made from then on wait only a
// moment for another program's lock, not five seconds.
class ShortLockWait {
public:
    ShortLockWait();
    ~ShortLockWait();
    ShortLockWait(const ShortLockWait&) = delete;
    ShortLockWait& operator=(const ShortLockWait&) = delete;

private:
    int wait_;
};

// Another program holding the bank for as long as it lives (or until
// release()): in the middle of a read, which lets the program read and
// begin writing but not commit; in the middle of a write, which lets the
// program read but not begin writing; or holding the whole bank for itself.
class OtherProgram {
public:
    enum class Hold { Reading, Writing, Exclusive };
    explicit OtherProgram(Hold hold);
    ~OtherProgram();
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;
    void release();

private:
    sqlite3* db_ = nullptr;
};

// The disk holding the bank fills as soon as a row of one of `tables` is
// changed through `program` (each such change asks for far more pages than
// the file may take; a write that leaves a row as it was passes): as good
// as a disk that fills part way through a step. diskFree undoes it.
void diskFullAt(const data::DatabasePtr& program, const QStringList& tables);
void diskFree(const data::DatabasePtr& program);

// The disk that holds the bank in trouble for as long as one lives (or until
// mend()), for every connection, as SQLite meets such a disk through the
// system's own calls: full (a write that would make the bank or its journal
// longer fails for want of room, so a step is refused at its first change
// of a row, and a write that changes nothing goes through); failing (every
// write to either fails with an I/O error); or the bank's folder closed to
// this user (no journal can be made there, so no change can begin).
class BankDisk {
public:
    enum class Trouble { Full, Failing, FolderClosed };
    explicit BankDisk(Trouble trouble);
    ~BankDisk();
    BankDisk(const BankDisk&) = delete;
    BankDisk& operator=(const BankDisk&) = delete;
    void mend();
};

// Base fixture: fakes installed, a fresh sample bank, every window closed after.
class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    plat::testing::Fakes fakes{};
};

} // namespace testenv
