// The chapter review window as designed: a fixed, centred document window,
// its twenty controls in creation order and their bindings.
#include "appearance/PictureResources.h"
#include "platform/Graphics.h"
#include "platform/WindowTables.h"
#include "review/frmReview.h"


namespace {

using K = plat::Kind;

// The text of StaticText3, the last control in kControls; the "Update" it names is the caption of
// cmdSave.
constexpr const char* kNote =
    "Choose a title in the list to read its review. Read speaks it aloud.\n\n"
    "To write your own, press Unlock, then New: type a title in the small box at the top and the review "
    "text below it, then press Update to keep it. Change a review by choosing it, editing it and pressing "
    "Update; Delete removes the review on show.";

// Positions are window coordinates, also inside GroupBox1. The title and
// text fields stay at their designed 32 x 32; lblTerm and lblDef lie beyond
// the right edge and are never seen.
const plat::ControlSpec kControls[] = {
    {K::Listbox, "List1", "", 29, 35, 282, 329, 0, "", true, true, ""},
    {K::MagicSpellerTA, "txtDef", "", 593, 48, 32, 32, 1, "", true, true, "Border; ReadOnly=false; ScrollbarVertical; Multiline=false"},
    {K::MagicSpellerTA, "txtTerm", "", 591, 18, 32, 32, 2, "", true, true, "Border; ReadOnly=false; ScrollbarVertical; Multiline=false"},
    {K::Label, "StaticText1", "txtTerm", 917, 18, 42, 13, 3, "Count", true, true, ""},
    {K::TextField, "txtK", "", 6, 0, 291, 25, 4, "txtK", false, true, ""},
    {K::Canvas, "Canvas1", "", 329, 47, 241, 430, 5, "", true, true, "", &x_lighthouseTerms2},
    {K::Label, "lblTerm", "", 1134, -20, 368, 60, 6, "Untitled", true, true, "Multiline; TextSize=15; Bold; TextAlign=1"},
    {K::Label, "lblDef", "", 1145, 97, 298, 364, 7, "", true, true, "Multiline; TextSize=20"},
    {K::GroupBox, "GroupBox1", "", 591, 481, 469, 53, 8, "", true, true, ""},
    {K::PushButton, "cmdUnlock", "GroupBox1", 603, 497, 61, 20, 0, "Unlock", true, true, ""},
    {K::PushButton, "cmdNew", "GroupBox1", 676, 497, 63, 20, 1, "New", true, false, ""},
    {K::PushButton, "cmdSave", "GroupBox1", 751, 497, 61, 20, 2, "Update", true, false, ""},
    {K::PushButton, "cmdDelete", "GroupBox1", 824, 497, 59, 20, 3, "Delete", true, false, ""},
    {K::PushButton, "PushButton1", "GroupBox1", 898, 497, 69, 20, 4, "Paste", true, true, ""},
    {K::PushButton, "cmdExit", "GroupBox1", 979, 497, 71, 20, 5, "Exit", true, true, ""},
    {K::TextField, "txtLook", "", 301, 0, 61, 22, 9, "txtLook", false, true, ""},
    {K::TextField, "txtCount", "", 962, 13, 53, 22, 10, "", true, true, "ReadOnly; Alignment=3"},
    {K::PushButton, "cmdRead", "", 417, 497, 65, 20, 11, "Read", true, true, ""},
    {K::Label, "StaticText2", "", 362, 18, 174, 20, 12, "Beta", true, true, "TextSize=20; Bold; TextColor=#FF0000; TextAlign=1"},
    {K::Label, "StaticText3", "", 29, 376, 282, 184, 13, kNote, true, true, "Multiline; TextSize=10"},
};

using B = plat::Binding<frmReview>;
using plat::Ev;

// Each of the eleven handlers declared under the control event handlers appears here exactly once,
// under a control name from kControls and the event that calls it. Controls absent from this
// table, such as txtLook and txtCount, have no events bound.
const B kBindings[] = {
    {"List1", Ev::Change, &frmReview::List1_Change},
    {"txtDef", Ev::KeyUp, &frmReview::txtDef_KeyUp},
    {"txtTerm", Ev::KeyUp, &frmReview::txtTerm_KeyUp},
    {"GroupBox1", Ev::KeyDown, &frmReview::GroupBox1_KeyDown},
    {"cmdUnlock", Ev::Action, &frmReview::cmdUnlock_Action},
    {"cmdNew", Ev::Action, &frmReview::cmdNew_Action},
    {"cmdSave", Ev::Action, &frmReview::cmdSave_Action},
    {"cmdDelete", Ev::Action, &frmReview::cmdDelete_Action},
    {"PushButton1", Ev::Action, &frmReview::PushButton1_Action},
    {"cmdExit", Ev::Action, &frmReview::cmdExit_Action},
    {"cmdRead", Ev::Action, &frmReview::cmdRead_Action},
};

} // namespace

// At 1115 wide, lblTerm (left 1134) and lblDef (left 1145) start past the window's right edge.
frmReview::frmReview() : plat::Window(QString::fromLatin1(kClassName), 1115, 566)
{
    setTitle(QString::fromLatin1(kTitle));
    // Builds the controls in table order and binds kBindings to them. The accessors find controls
    // by name, so Event_Open and the handlers need this to have run. The fixed frame keeps the
    // window at its designed size.
    plat::buildWindow(*this, plat::kFixedFrame, kControls, kBindings);
}

// Defaulted, so members are destroyed in reverse order of declaration: rs is released before
// QZ7CD, as the header's declaration order intends.
frmReview::~frmReview() = default;

// No picture is drawn here; Canvas1 carries the window's only image.
void frmReview::Event_Paint(plat::Graphics& surface)
{
    surface.setForeColor(Qt::white);
    // Paints the whole window, 1115 by 566 at the designed size, in the white set just above.
    surface.FillRect(0, 0, Width(), Height());
}
