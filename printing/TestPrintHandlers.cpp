// The printing center's handlers over the drill set: the four test options
// enable "Build Test ", which prints the test chosen; the answer grids, the
// question-and-answer sheet, the picture test, the flash cards and their
// spoken help.
#include "printing/frmBuild.h"
#include "platform/Services.h"
#include "printing/TestPrintouts.h"

namespace {

const char* const kHelp = "Help";
const char* const kStop = "Stop";

// The flash cards' spoken help, sentence by sentence, word for word.
const char* const kFlashHelp[] = {
    "When making flashcards it is important that you know that the software does not automatically format the "
    "paper for you.  Its simply reads your questions and converts them to flashcards in the same order they are "
    "displayed.",
    "So. it is important that you follow these directions. First, print side one of the flash cards. Remove the "
    "paper from the printer and take the first sheet on top and lay it on a table.",
    " Place the next sheet in the stack on top of the sheet on the table.  Repeat this until all the sheets are on "
    "the table.",
    "The paper should now placed back into the print in the correct orientation.",
    "Print side two.  You paper should be in the correct order.",
};

} // namespace

void frmBuild::optNoAnswers_Action() { cmdBuild().setEnabled(true); }
void frmBuild::optAnswers_Action() { cmdBuild().setEnabled(true); }
void frmBuild::optNotes_Action() { cmdBuild().setEnabled(true); }
void frmBuild::optNotesAnswers_Action() { cmdBuild().setEnabled(true); }

// The variant chosen when the button is pressed prints, and only it: a radio
// chosen while its job runs starts no second job after it.
void frmBuild::cmdBuild_Action()
{
    if (optNotes().Value())
        PrintNotesNoAnswers();
    else if (optNotesAnswers().Value())
        PrintAnswersAndNotes();
    else if (optAnswers().Value())
        PrintAnswers();
    else if (optNoAnswers().Value())
        PrintQuestions();
}

void frmBuild::cmdAnswers_Action() { printing::printAnswerGrid(printing::Grid::AnswerKey); }
void frmBuild::cmdAnswerSheet_Action() { printing::printAnswerGrid(printing::Grid::AnswerSheets); }
void frmBuild::cmdCorrection_Action() { printing::printAnswerGrid(printing::Grid::CorrectionKey); }
void frmBuild::cmdPrintPictures_Action() { printing::printPictureTest(); }
void frmBuild::cmdFlash1_Action() { printing::printFlashCards(printing::CardSide::Questions); }
void frmBuild::cmdFlash2_Action() { printing::printFlashCards(printing::CardSide::Answers); }
void frmBuild::PushButton1_Action() { printing::printQuestionAndAnswer(); }

// Live while a job prints, so that the help can be stopped between two cards.
void frmBuild::cmdRead_Action()
{
    if (cmdRead().Caption() == QLatin1String(kHelp)) {
        for (const char* sentence : kFlashHelp)
            plat::Speak(QString::fromLatin1(sentence), false);
        cmdRead().setCaption(QString::fromLatin1(kStop));
    } else if (cmdRead().Caption() == QLatin1String(kStop)) {
        plat::Speak(QStringLiteral(" "), true);
        cmdRead().setCaption(QString::fromLatin1(kHelp));
    }
}

void frmBuild::PrintAnswersAndNotes() { printing::printTest(printing::Block::AnswerNotes); }
void frmBuild::PrintNotesNoAnswers() { printing::printTest(printing::Block::Notes); }
void frmBuild::PrintAnswers() { printing::printTest(printing::Block::Answer); }
void frmBuild::PrintQuestions() { printing::printTest(printing::Block::Plain); }
void frmBuild::AnswerSheet() { printing::printAnswerSheetColumn(); }
