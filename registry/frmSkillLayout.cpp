// The skill sheets window as designed: its frame, its seven controls in
// creation order and the events bound to them.
#include "platform/WindowTables.h"
#include "registry/frmSkill.h"

namespace {

using K = plat::Kind;

// The canvases take no focus: only the field, the list and the two buttons
// have tab places.
const plat::ControlSpec kControls[] = {
    {K::TextField, "txtImage", "", 432, 558, 296, 23, 4, "", false, true, ""},
    {K::Canvas, "Canvas1", "", 895, 15, 225, 351, 5, "", true, true, ""},
    {K::Canvas, "Canvas4", "", 413, 42, 401, 504, 6, "", true, true, ""},
    {K::TextField, "txtTitle", "", 20, 85, 365, 24, 0, "", true, true, ""},
    {K::Listbox, "List1", "", 20, 121, 365, 274, 1, "", true, true, "WrapRows"},
    {K::PushButton, "PushButton1", "", 1102, 558, 72, 20, 2, "Exit", true, true, ""},
    {K::PushButton, "cmdPrint", "", 164, 413, 76, 21, 3, "Print", true, false, ""},
};

using B = plat::Binding<frmSkill>;
using plat::Ev;

const B kBindings[] = {
    {"List1", Ev::Change, &frmSkill::List1_Change},
    {"PushButton1", Ev::Action, &frmSkill::PushButton1_Action},
    {"cmdPrint", Ev::Action, &frmSkill::cmdPrint_Action},
};

} // namespace

frmSkill::frmSkill() : plat::Window(QString::fromLatin1(kClassName), 1194, 601)
{
    setTitle(QString::fromLatin1(kTitle));
    plat::buildWindow(*this, plat::kFixedFrame, kControls, kBindings);
}
