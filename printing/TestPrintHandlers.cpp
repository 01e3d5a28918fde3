// The printing center's handlers over the drill set: the four test options
// enable "Build Test "; the print jobs themselves (tests, answer keys,
// answer sheets, pictures, flash cards and their spoken help) are still to
// come and do nothing yet.
#include "printing/frmBuild.h"

void frmBuild::optNoAnswers_Action() { cmdBuild().setEnabled(true); }
void frmBuild::optAnswers_Action() { cmdBuild().setEnabled(true); }
void frmBuild::optNotes_Action() { cmdBuild().setEnabled(true); }
void frmBuild::optNotesAnswers_Action() { cmdBuild().setEnabled(true); }

void frmBuild::cmdAnswers_Action() {}
void frmBuild::cmdBuild_Action() {}
void frmBuild::cmdAnswerSheet_Action() {}
void frmBuild::cmdCorrection_Action() {}
void frmBuild::cmdPrintPictures_Action() {}
void frmBuild::cmdFlash1_Action() {}
void frmBuild::cmdFlash2_Action() {}
void frmBuild::cmdRead_Action() {}
void frmBuild::PushButton1_Action() {}

void frmBuild::PrintAnswersAndNotes() {}
void frmBuild::PrintNotesNoAnswers() {}
void frmBuild::PrintAnswers() {}
void frmBuild::PrintQuestions() {}
void frmBuild::AnswerSheet() {}
