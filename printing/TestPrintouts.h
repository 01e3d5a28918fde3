#pragma once
// The printing center's printouts of the drill window's drill set, each a
// whole print job from the printer dialog on: the four tests, the sheet of
// questions with their correct answers (also review mode's printout), the
// picture test, the answer grids and the flash cards. Each prints the whole
// set in its order, numbered from 1, and leaves the set on the row where it
// stood; none runs while another job runs.
#include "printing/QuestionBlocks.h"

namespace printing {

// A test: Plain (no answers), Answer, Notes or AnswerNotes.
void printTest(Block block);
// Every question with its correct option alone and its notes.
void printQuestionAndAnswer();
// The one-column answer sheet: every number with ")  A B C D".
void printAnswerSheetColumn();

void printPictureTest();

enum class Grid { AnswerKey, AnswerSheets, CorrectionKey };
void printAnswerGrid(Grid grid);

enum class CardSide { Questions, Answers };
void printFlashCards(CardSide side);

// Review mode's "Print" (review/PrintLink.h): in the show-all form the
// printing center, brought to the front, first prints its test with notes
// and answers; then the sheet of every question with its correct answer.
// Nothing while another print job runs.
void printReviewMode(bool showAll);

} // namespace printing
