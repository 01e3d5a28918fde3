#pragma once
#include <string>

// Builds question bank files (QZ7CD.rsd): the eight tables, the seed rows
// (one Settings1 row, the window-mode Recall row, Mark rows for every question
// plus 2000 to spare) and the questions in their reset state.
//
// Both functions create a new file and refuse to touch an existing one. On
// failure they return false, describe the reason in *error when given, and
// leave no partial file behind.
namespace bank {

// Extra Mark rows beyond the bank's questions, for the questions a user adds.
inline constexpr int kSpareMarkRows = 2000;

// The sample bank: our own chapters, questions, glossary and chapter reviews.
bool writeSampleBank(const std::string& path, std::string* error = nullptr);

// A bank of `questions` generated questions spread evenly over `chapters`
// chapters named "Chapter 1".."Chapter M", with both levels, memo markers,
// teach texts and a glossary of 100 terms. The text is deterministic, so two
// banks made with the same figures are identical row for row.
bool writeSyntheticBank(const std::string& path, int questions, int chapters,
                        std::string* error = nullptr);

} // namespace bank
