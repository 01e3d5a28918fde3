#pragma once

// The drill window's statements that several of its files issue. Every value
// goes in as a bound parameter; keys compare as UPPER(column) = UPPER(?).
namespace drill {

// Every question of the bank, in the column order the drill window reads.
inline constexpr const char* kWholeBank =
    "select ID, Question, Answer, QNUM, A, B, C, D, Chapter, Picture, Call, E, picbox, X, Memo, FF, "
    "Elephant, Snoop, Photo, D_Strip1, Video, Teach, Remember, XX from Questions";
// The questions of one chapter; the one parameter is the chapter name.
inline constexpr const char* kChapter = "SELECT * FROM Questions WHERE UPPER(Chapter) = UPPER(?)";
// The session-mark cursor: row k stands for position k of the drill set.
inline constexpr const char* kMarks = "select ID, Key, XX from Mark";

} // namespace drill
