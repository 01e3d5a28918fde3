#include "drill/frmMain.h"

#include "platform/Controls.h"

// The random-test panel's two chapter lists let their rows be dragged out
// (designed with EnableDrag). "Chapters To Include In Random Test" accepts
// dropped text, but chapters move between the lists by double clicks only:
// a drop changes neither list.

void frmMain::List12_Open()
{
    List12().AcceptTextDrop();
}

void frmMain::List12_DropObject(const QString&, int) {}
