/*
 * Each print button of the drill window hands the window to one print routine of the shared window
 * links and does nothing else itself; launch presses cmdReport and cmdReport2 directly.
 */
#include "drill/WindowLinks.h"
#include "drill/frmMain.h"

// Handlers of the session reports and chapter printouts (printing/).

void frmMain::cmdPrint2_Action() { drill::windowLinks().printChapterPlain(*this); }
void frmMain::PushButton2_Action() { drill::windowLinks().printChapterWithNotes(*this); }
void frmMain::cmdReport_Action() { drill::windowLinks().printSessionReport(*this); }
void frmMain::cmdPrint_Action() { drill::windowLinks().printChapterText(*this); }
void frmMain::cmdReport2_Action() { drill::windowLinks().printIncorrectReport(*this); }
