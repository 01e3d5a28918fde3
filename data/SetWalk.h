#pragma once
// One walk over a record set's rows that leaves the set where it stood: the
// review text, the session save, the launch's chapter check and the print
// jobs each read the drill set this way, whatever row the drill window shows.
#include "data/Read.h"
#include "data/RecordSet.h"

#include <functional>

namespace data {

enum class WalkFrom { FirstRow, CurrentRow };

// Calls `each` with the set on every row from its first (or its current) row
// to its end, until `each` gives false; then puts the set back on the row it
// stood on (past either end included). Returns how often `each` was called;
// a refusal when a row could not be read (another program held the bank,
// and the user has been told): the walk stops there, and an unread row is
// never handed to `each` as if it were empty.
[[nodiscard]] Read<int> walkAndPutBack(RecordSet& set, WalkFrom from, const std::function<bool(const RecordSet& row)>& each);

} // namespace data
