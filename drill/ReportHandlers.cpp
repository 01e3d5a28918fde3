#include "drill/frmMain.h"

// Handlers of the session reports and chapter printouts. Empty bodies do nothing yet.

void frmMain::cmdPrint2_Action() {}
void frmMain::PushButton2_Action() {}
void frmMain::cmdReport_Action() {}
void frmMain::cmdPrint_Action() {}
void frmMain::cmdReport2_Action() {}
