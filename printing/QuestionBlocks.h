#pragma once
// The question blocks of the drill window's printouts and their walk: one
// block per row of a record set, in the red-and-gray report frame.
#include "data/Read.h"
#include "data/RecordSet.h"
#include "printing/PageStream.h"

#include <QString>
#include <memory>

class frmMain;

namespace printing {

// The block printed for each question.
enum class Block {
    Full,          // options, the choice, the correct answer and "Notes: "
    Notes,         // options and "Notes) "
    Plain,         // options only
    Answer,        // options and "Answer -->  " with the correct letter
    AnswerNotes,   // options, the answer line and "Notes) "
};

// The lines of one question's block: "<number>) " and the question, the
// four options, and what the block adds, each with the room it leaves.
std::vector<BodyLine> blockLines(Block block, const QString& number, const data::RecordSet& row);

// The report frame: title 15 and footer 10 in red, page number and body in
// dark gray, the surface's own typeface.
PageStyle reportStyle();

// The text of the option a correct-answer letter names (letter case
// ignored); empty for a letter outside A to D.
QString correctOptionText(const data::RecordSet& row);

// A printout's questions made the drill window's drill set, shown on its
// first question (the session marks start again with it); what the printout
// walks is a copy, so the window stays on that question. Nullptr, and the
// drill set kept, when the select failed.
std::unique_ptr<data::RecordSet> takeAsDrillSet(frmMain& drill, const data::Read<data::RecordSet>& questions);

// A printout's closing step: the drill set back on its first question, shown.
void showFirstQuestion(frmMain& drill);

// Prints a block for each row from the set's current row to its end, the
// drill window's txtN, txtSnoop2 and progress bar following the walk. The
// page title, when framed, is the chapter key given or, when it is empty,
// the chapter of each page's first question. Returns the questions printed.
int printQuestions(PageStream& pages, frmMain& drill, data::RecordSet& rows, Block block, double keepLines,
                   const QString& key = QString());

} // namespace printing
