#pragma once
// One walk over a record set's rows that leaves the set where it stood: the
// review text, the session save, the launch's chapter check and the print
// jobs each read the drill set this way, whatever row the drill window shows.
#include "data/RecordSet.h"

#include <functional>

namespace data {

enum class WalkFrom { FirstRow, CurrentRow };

// Calls `each` with the set on every row from its first (or its current) row
// to its end, until `each` gives false; then puts the set back on the row it
// stood on (past either end included). Returns how often `each` was called.
int walkAndPutBack(RecordSet& set, WalkFrom from, const std::function<bool(const RecordSet& row)>& each);

} // namespace data
