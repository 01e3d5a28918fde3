#pragma once
#include "data/Database.h"
#include "data/RecordSet.h"

namespace data {

// Gives a window's connection property a new connection on the question
// bank, for the contents window's start-up: on failure "Cannot open the
// database.  Aborting." and a sentence naming the cause and the file, the
// program quits with a failure status and false comes back, so the caller
// runs no further step.
[[nodiscard]] bool connectBankAtStart(DatabasePtr& property);
// The same once the program runs (a window opened, a connection made anew),
// except for a bank another program holds locked: that is a notice naming
// it, the property keeps the connection it had, and false comes back so
// that the caller does nothing of the user's command; the program goes on.
[[nodiscard]] bool connectBank(DatabasePtr& property);
// Without a word on failure (the start-up window ignores the result).
bool connectBankQuietly(DatabasePtr& property);

// The notice for a failed connection on the bank at `path`; `cause` is the
// connection's ErrorMessage().
[[nodiscard]] QString connectionNotice(BankTrouble trouble, const QString& path, const QString& cause);
// The notice for a bank whose Settings1 table has no row.
[[nodiscard]] QString noSettingsRowNotice(const QString& path);
// Tells the user the bank at `path` is damaged and ends the program.
void reportDamagedBank(const QString& path, const QString& cause);
// Tells the user of the trouble a statement met on the bank at `path`
// (SQLite's `words` give the cause): a damaged bank ends the program, a bank
// another program holds locked is said once in the user's step. Nothing for
// any other trouble. On the GUI thread: work done elsewhere hands its
// trouble back, and the GUI thread tells it here.
void reportBankTrouble(BankTrouble trouble, const QString& path, const QString& words);
// Tells the user a write to the bank at `path` failed, whatever its cause
// (`sqliteCode`, in SQLite's `words` too), and that nothing of the step was
// kept: to be tried again where that can mend it, otherwise what the step
// loses (`lost`; by default that nothing of it was saved or counted).
void reportFailedWrite(const QString& path, int sqliteCode, const QString& words, const QString& lost = {});
// Whether a step refused for this cause (SQLite's result code, extended or
// not) can go through when tried again: another program's lock, a full disk.
// Not a bank moved or replaced, one this user may not write, a failing disk
// or a cause the program does not know. The notice of a refused write says
// "try again" by this alone.
[[nodiscard]] bool tryingAgainCanMend(int sqliteCode);
// Tells the user the bank at `path` could not be read or opened (`what`)
// because another program holds it locked, and that nothing was done.
void reportLockedBank(const QString& path, const char* what, const QString& words);

inline const char* kCannotOpen = "Cannot open the database.  Aborting.";

} // namespace data
