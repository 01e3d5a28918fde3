// The vocabulary test window as designed: a fixed white window, its 20
// controls in creation order (six hidden working fields among them) and the
// events bound to them.
#include "terms/frmVocab.h"
#include "appearance/PictureResources.h"
#include "platform/WindowTables.h"


namespace {

using K = plat::Kind;

// Positions are window coordinates, also inside the group box. txtTerms1 lies
// inside the hidden text area txtDef2.
const plat::ControlSpec kControls[] = {
    {K::TextField, "txtK", "", 0, -3, 239, 19, 4, "txtK", false, true, ""},
    {K::TextArea, "txtDef1", "", 380, 442, 146, 41, 6, "", false, true, "ScrollbarVertical"},
    {K::TextField, "txtTerms2", "", 393, 457, 173, 26, 7, "", false, true, ""},
    {K::TextArea, "txtDef2", "", 393, 445, 194, 35, 8, "", false, true, "ScrollbarVertical"},
    {K::TextField, "txtTerms1", "txtDef2", 393, 446, 146, 30, 5, "", false, true, ""},
    {K::GroupBox, "GroupBox1", "", 40, 40, 623, 434, 16, "", true, true, ""},
    {K::Listbox, "List1", "GroupBox1", 67, 107, 269, 306, 0, "", true, true, "EnableDrag"},
    {K::PushButton, "cmdClear", "GroupBox1", 366, 432, 101, 20, 1, "Clear List", true, true, ""},
    {K::TextField, "txtCountWords", "GroupBox1", 67, 78, 57, 24, 2, "", true, true, ""},
    {K::Label, "StaticText1", "GroupBox1", 54, 59, 83, 18, 3, "Word Count", true, true, "TextAlign=1"},
    {K::PushButton, "cmdPirint", "GroupBox1", 67, 432, 98, 20, 5, "Print", true, true, ""},
    {K::Listbox, "List2", "GroupBox1", 366, 108, 269, 305, 6, "", true, true, "EnableDrag"},
    {K::TextField, "txtCount", "GroupBox1", 574, 78, 57, 24, 7, "0", true, true, "Alignment=3"},
    {K::Label, "StaticText2", "GroupBox1", 561, 59, 83, 18, 8, "Count", true, true, "TextAlign=1"},
    {K::PushButton, "cmdExit", "GroupBox1", 574, 432, 57, 21, 9, "Exit", true, true, ""},
    {K::Canvas, "Canvas1", "GroupBox1", 271, 48, 173, 54, 10, "", true, true, "", &x_vocabulary},
    {K::PushButton, "cmdHelp", "GroupBox1", 508, 433, 58, 20, 11, "Help", true, true, ""},
    {K::Label, "StaticText3", "GroupBox1", 162, 78, 75, 22, 12, "Database", true, true, "TextAlign=1"},
    {K::Label, "StaticText4", "GroupBox1", 447, 80, 106, 17, 13, "Custom Test", true, true, "TextAlign=1"},
    {K::TextField, "txtCheck", "", 251, 7, 155, 21, 17, "", false, true, ""},
};

using B = plat::Binding<frmVocab>;
using plat::Ev;

// Each row ties a control's name and one of its events to a frmVocab handler: three for List1, two
// for List2 and one Action for each of cmdClear, cmdPirint, cmdExit and cmdHelp, nine rows in all.
// The hidden fields, labels and canvas get no handlers.
const B kBindings[] = {
    {"List1", Ev::Open, &frmVocab::List1_Open},
    {"List1", Ev::DoubleClick, &frmVocab::List1_DoubleClick},
    {"List1", Ev::Change, &frmVocab::List1_Change},
    {"cmdClear", Ev::Action, &frmVocab::cmdClear_Action},
    {"cmdPirint", Ev::Action, &frmVocab::cmdPirint_Action},
    {"List2", Ev::Change, &frmVocab::List2_Change},
    {"List2", Ev::DoubleClick, &frmVocab::List2_DoubleClick},
    {"cmdExit", Ev::Action, &frmVocab::cmdExit_Action},
    {"cmdHelp", Ev::Action, &frmVocab::cmdHelp_Action},
};

} // namespace

// Hands out the same static table the constructor passes to buildWindow, so callers see the
// bindings as built. The span views static storage and stays valid for as long as the program
// runs.
std::span<const plat::Binding<frmVocab>> frmVocabBindings() { return kBindings; }

// The window is 703 by 511; kControls places its controls in window coordinates inside that area.
frmVocab::frmVocab() : plat::Window(QString::fromLatin1(kClassName), 703, 511)
{
    // The backdrop and title are set first; buildWindow then creates every control from kControls
    // and attaches the handlers from kBindings.
    setBackdrop(x_White());
    setTitle(QString::fromLatin1(kTitle));
    plat::buildWindow(*this, plat::kFixedFrame, kControls, kBindings);
    // This call must come after buildWindow, because List2 exists only once buildWindow has
    // created it. Both lists carry "EnableDrag" in their specs, but only List2, the custom test's
    // list, is set to reorder by drag.
    List2().setReorderByDrag(true);
}

// Defaulted: the members' own destructors do the work, in reverse declaration order.
frmVocab::~frmVocab() = default;
