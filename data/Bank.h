#pragma once
#include "data/Database.h"
#include "data/RecordSet.h"

namespace data {

// Gives a window's connection property a new connection on the question bank.
// On failure: "Cannot open the database.  Aborting." and a sentence naming
// the cause and the file, the program quits with a failure
// status and false comes back, so the caller runs no further step.
bool connectBank(DatabasePtr& property);
// The same, without a word on failure (the start-up window ignores the result).
bool connectBankQuietly(DatabasePtr& property);

// The notice for a failed connection on the bank at `path`; `cause` is the
// connection's ErrorMessage().
QString connectionNotice(BankTrouble trouble, const QString& path, const QString& cause);
// The notice for a bank whose Settings1 table has no row.
QString noSettingsRowNotice(const QString& path);
// Tells the user the bank at `path` is damaged and ends the program.
void reportDamagedBank(const QString& path, const QString& cause);
// Tells the user a write to the bank at `path` failed and nothing of the
// operation was kept; `sqliteCode` and SQLite's `words` give the cause.
void reportFailedWrite(const QString& path, int sqliteCode, const QString& words);

inline const char* kCannotOpen = "Cannot open the database.  Aborting.";

} // namespace data
