#pragma once
#include <QString>

struct sqlite3;

namespace data {

// Why a bank cannot be used: at connect, or when a statement finds it so.
enum class BankTrouble {
    None,
    Missing,      // no file at the bank's place
    NotAFile,     // a folder, pipe, device or the like at the bank's place
    InTheWay,     // a folder or the like at the name of the bank's journal or log
    NotABank,     // not a database, or without the tables and columns the program reads
    Unreadable,   // this user may not read the file
    ReadOnly,   // this user may not write the file or its folder
    InUse,      // another program holds it locked past the wait
    Damaged,      // SQLite finds the file malformed or cannot read it
    Interrupted,  // a change left half made waits to be rolled back, and the file or folder cannot be written to do it
};

// Checks a freshly opened connection before the program uses it, and changes
// nothing: that it reads as a database and, with `bankTables` (the program's
// own connections), that it holds the eight tables with every column the
// program reads, that this user may write the file and its folder, and that
// no other program holds a lock on it.
// On trouble, `error` gets the cause in SQLite's or our own words.
[[nodiscard]] BankTrouble checkBank(sqlite3* db, const QString& path, bool bankTables, QString& error);

// What can be told of the bank's place before SQLite opens it, which would
// already write (it rolls back a change left half made, and reads a
// write-ahead log through a file it writes): no file there, something else
// than a file there (where a link leads), something else than a file at the
// name of its journal, log or log's shared memory, a file or folder this
// user may not write (the bank, its folder, its log or the log's shared
// memory), or such a change waiting there. `error` gets the cause in our own
// words: for the unwritable, what this user may not write.
[[nodiscard]] BankTrouble checkBankPlace(const QString& path, QString& error);

// The trouble an SQLite result code stands for when a statement fails:
// Damaged for a malformed file (and, while reading, an I/O error), InUse for
// a lock held past the wait, None for anything else.
[[nodiscard]] BankTrouble troubleOf(int sqliteCode, bool reading);

// What an open bank lacks of the tables and columns the program reads or
// writes (another program may drop one while it runs), in words as a failed
// connection names it; empty when it lacks nothing or its tables cannot be read.
[[nodiscard]] QString whatTheBankLacks(sqlite3* db, const QString& path);

// The trouble a statement refused on an open bank stands for, whenever SQLite
// met the cause: troubleOf's, and otherwise Damaged for every refused read,
// and for a refused write when the bank now lacks a table or column the
// program needs (whether SQLite noticed that preparing the statement or only
// stepping it, once it found another connection had changed the bank).
[[nodiscard]] BankTrouble refusalTroubleOf(sqlite3* db, const QString& path, int sqliteCode, bool reading);

} // namespace data
