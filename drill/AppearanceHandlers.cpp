#include "drill/frmMain.h"

// Handlers of the skins, colours and fonts. Empty bodies do nothing yet.

void frmMain::Event_Paint(plat::Graphics&) {}
void frmMain::Event_Resized() {}
void frmMain::Event_Resizing() {}
bool frmMain::lblFont_MouseDown(int, int) { return false; }
bool frmMain::txtFontSize_KeyDown(const QString&) { return false; }
bool frmMain::recTextColor_MouseDown(int, int) { return false; }
void frmMain::cmdDefaults_Action() {}
void frmMain::cmdColor_Action() {}
void frmMain::cmb2_Open() {}
void frmMain::cmb2_Change() {}
bool frmMain::ChangeType_Action() { return false; }
void frmMain::DrawMyCanvas() {}
