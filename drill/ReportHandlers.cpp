#include "drill/WindowLinks.h"
#include "drill/frmMain.h"

// Handlers of the session reports and chapter printouts (printing/).

void frmMain::cmdPrint2_Action() { printing::printChapterPlain(*this); }
void frmMain::PushButton2_Action() { printing::printChapterWithNotes(*this); }
void frmMain::cmdReport_Action() { printing::printSessionReport(*this); }
void frmMain::cmdPrint_Action() { printing::printChapterText(*this); }
void frmMain::cmdReport2_Action() { printing::printIncorrectReport(*this); }
