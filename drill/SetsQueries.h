#pragma once
#include "drill/Statements.h"
#include <QString>

// Statement texts and small rules the question-set handlers share. Every
// value goes in as a bound parameter; keys compare as UPPER(column) = UPPER(?).
namespace sets {

using drill::kChapter;
using drill::kMarks;
using drill::kWholeBank;

// The size of a random test as typed: a whole number above 0, blanks around
// it allowed. False for anything else (empty, words, 0, negatives, 2.5).
bool wholeCountAboveZero(const QString& text, int* count);
inline constexpr const char* kNotNumeric = "You must enter a numeric value.";

} // namespace sets
