#pragma once
#include "data/Database.h"
#include "data/RecordSet.h"

namespace data {

// Gives a window's connection property a new connection on the question bank.
// On failure: "Cannot open the database.  Aborting.", the program quits and
// false comes back, so the caller runs no further step.
bool connectBank(DatabasePtr& property);
// The same, without a word on failure (the start-up window ignores the result).
bool connectBankQuietly(DatabasePtr& property);

inline const char* kCannotOpen = "Cannot open the database.  Aborting.";

} // namespace data
