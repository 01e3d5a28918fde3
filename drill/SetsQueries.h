#pragma once
#include <QString>

// The small rule the random tests share.
namespace sets {

// The size of a random test as typed: a whole number above 0, blanks around
// it allowed. False for anything else (empty, words, 0, negatives, 2.5).
bool wholeCountAboveZero(const QString& text, int* count);
// A count of rows to print: a whole number above 0 of any size, blanks
// around it allowed; one past the largest int counts as that int, which is
// more rows than any bank holds. False for anything else.
bool rowCountAboveZero(const QString& text, int* count);
inline constexpr const char* kNotNumeric = "You must enter a numeric value.";
inline constexpr const char* kNotWholeAboveZero = "The number of questions must be a whole number above 0.";

// The notice for a size wholeCountAboveZero refused: a number that is no
// whole number above 0 (too large a one included) is told so, anything else
// is no number.
const char* refusedCountNotice(const QString& text);

} // namespace sets
