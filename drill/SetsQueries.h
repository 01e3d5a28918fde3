#pragma once
#include <QString>

// Statement texts and small rules the question-set handlers share. Every
// value goes in as a bound parameter; keys compare as UPPER(column) = UPPER(?).
namespace sets {

// Every question of the bank, in the column order the drill window reads.
inline constexpr const char* kWholeBank =
    "select ID, Question, Answer, QNUM, A, B, C, D, Chapter, Picture, Call, E, picbox, X, Memo, FF, "
    "Elephant, Snoop, Photo, D_Strip1, Video, Teach, Remember, XX from Questions";
// The questions of one chapter; the one parameter is the chapter name.
inline constexpr const char* kChapter = "SELECT * FROM Questions WHERE UPPER(Chapter) = UPPER(?)";
// The session-mark cursor: row k stands for position k of the drill set.
inline constexpr const char* kMarks = "select ID, Key, XX from Mark";

// The size of a random test as typed: a whole number above 0, blanks around
// it allowed. False for anything else (empty, words, 0, negatives, 2.5).
bool wholeCountAboveZero(const QString& text, int* count);
inline constexpr const char* kNotNumeric = "You must enter a numeric value.";

} // namespace sets
