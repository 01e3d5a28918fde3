// The review-mode window as designed: its frame, its eleven controls in
// creation order and the buttons' bindings.
#include "platform/Graphics.h"
#include "platform/WindowTables.h"
#include "review/frmRead.h"


namespace {

using K = plat::Kind;

// txtV, the keeper of the keyboard focus, lies beyond the right edge.
const plat::ControlSpec kControls[] = {
    {K::PushButton, "cmdRead", "", 48, 627, 80, 23, 1, "Read", true, true, "Cancel"},
    {K::PushButton, "cmdPrint", "", 800, 627, 80, 23, 2, "Print", true, true, ""},
    {K::PushButton, "cmdStop", "", 140, 627, 80, 23, 3, "Stop", true, true, ""},
    {K::PushButton, "cmdExit", "", 906, 627, 80, 23, 0, "Exit", true, true, ""},
    {K::PushButton, "cmdNo", "", 232, 627, 124, 23, 5, "Don't Number", true, true, ""},
    {K::GroupBox, "frm1", "", 26, 25, 966, 561, 7, "", true, true, ""},
    {K::MagicSpellerTA, "txtRead", "frm1", 48, 47, 931, 517, 0, "", true, true,
     "ReadOnly; Styled; ScrollbarVertical; Border=false"},
    {K::TextField, "txtV", "", 1081, 340, 80, 22, 8, "", true, true, ""},
    {K::PushButton, "cmdYes", "", 368, 627, 124, 23, 11, "Number", false, true, ""},
    {K::PushButton, "PushButton1", "", 625, 627, 151, 23, 12, "Show Me All Answers", true, true, ""},
    {K::TextField, "txtGuide", "", 235, 1, 187, 22, 13, "", false, true, ""},
};

using B = plat::Binding<frmRead>;
using plat::Ev;

// Only the seven buttons take handlers, each on Action; frm1, txtRead, txtV and txtGuide have
// none.
const B kBindings[] = {
    {"cmdRead", Ev::Action, &frmRead::cmdRead_Action},
    {"cmdPrint", Ev::Action, &frmRead::cmdPrint_Action},
    {"cmdStop", Ev::Action, &frmRead::cmdStop_Action},
    {"cmdExit", Ev::Action, &frmRead::cmdExit_Action},
    {"cmdNo", Ev::Action, &frmRead::cmdNo_Action},
    {"cmdYes", Ev::Action, &frmRead::cmdYes_Action},
    {"PushButton1", Ev::Action, &frmRead::PushButton1_Action},
};

} // namespace

// At 1019 by 667 the button row, at y 627 and 23 high, ends at 650, inside the height. txtV, at x
// 1081, lies past the 1019 width.
frmRead::frmRead() : plat::Window(QString::fromLatin1(kClassName), 1019, 667)
{
    setTitle(QString::fromLatin1(kTitle));
    // A default-constructed FrameSpec, where the registry windows pass kFixedFrame.
    plat::buildWindow(*this, plat::FrameSpec{}, kControls, kBindings);
}

void frmRead::Event_Paint(plat::Graphics& surface)
{
    // Each paint fills the whole window white using Width() and Height() as they stand then, so a
    // changed size is covered too.
    surface.setForeColor(Qt::white);
    surface.FillRect(0, 0, Width(), Height());
}
