/*
 * Gives frmMain's question-editing handlers bodies with no effect: each void handler returns at
 * once, and each bool handler returns a fixed value, false everywhere except the notes menu
 * builder. No state is read or changed, so calling them in any order leaves the window as it was.
 */
#include "drill/frmMain.h"

// Handlers of question editing and attachments. Empty bodies do nothing yet;
// those that answer the platform return what the designed handler returns.

bool frmMain::lblState_MouseDown(int, int) { return false; }
void frmMain::cmdNotes_Action() {}
bool frmMain::txtLevel_KeyDown(const QString&) { return false; }
void frmMain::txtLevel_KeyUp(const QString&) {}
// Returns true without adding any item to the menu it is handed; the menu pointer and the
// coordinates are not read.
bool frmMain::txtNotes_MagicSpeller_ConstructContextualMenu(QMenu*, int, int) { return true; }
bool frmMain::txtNotes_MagicSpellerTA_KeyDown(const QString&) { return false; }
void frmMain::List1_Change() {}
void frmMain::cmdAdd_Action() {}
void frmMain::cmdCancel_Action() {}
void frmMain::cmdUpdateDatabase_Action() {}
void frmMain::txtA_GotFocus() {}
bool frmMain::txtA_MagicSpellerTA_KeyDown(const QString&) { return false; }
void frmMain::txtB_GotFocus() {}
bool frmMain::txtB_MagicSpellerTA_KeyDown(const QString&) { return false; }
bool frmMain::txtC_MagicSpellerTA_KeyDown(const QString&) { return false; }
void frmMain::txtD_GotFocus() {}
bool frmMain::txtD_MagicSpellerTA_KeyDown(const QString&) { return false; }
void frmMain::txtQuestion_GotFocus() {}
bool frmMain::txtQuestion_MagicSpellerTA_KeyDown(const QString&) { return false; }
void frmMain::cmdSave_Action() {}
void frmMain::cmdDelete_Action() {}
bool frmMain::txtAnswer_KeyDown(const QString&) { return false; }
void frmMain::cmdSpell_Action() {}
void frmMain::Timer2_Action() {}
void frmMain::cmdUpdate_Action() {}
void frmMain::cmdCopy_Action() {}
// These five menu commands do no work and each gives false, the same value the key handlers give.
bool frmMain::QuestionsUnlockQuestions_Action() { return false; }
bool frmMain::QuestionsLockQuestions_Action() { return false; }
bool frmMain::RenumberQuestions_Action() { return false; }
bool frmMain::RenumberDatabase_Action() { return false; }
bool frmMain::SpellCheck_Action() { return false; }
// Neither of these reads the bank or sets any field here.
void frmMain::UpDateCall() {}
void frmMain::GetDataBaseNumber() {}
