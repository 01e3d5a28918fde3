// The terminology window as designed: its frame, its 22 controls in creation
// order (also their drawing order) and the events bound to them.
#include "terms/frmTerms.h"
#include "appearance/PictureResources.h"
#include "platform/Graphics.h"
#include "platform/SpellTextArea.h"
#include "platform/WindowTables.h"


namespace {

using K = plat::Kind;

// Positions are window coordinates, also for the buttons in the editing bar
// and the Read button on the picture. The two large labels lie over the
// picture column and show it through; the pictures scale with the window.
const plat::ControlSpec kControls[] = {
    {K::TextList, "List1", "", 351, 135, 282, 334, 2, "", true, true, ""},
    {K::MagicSpellerTA, "txtDef", "", 665, 135, 311, 320, 2, "", true, true,
     "Styled; Border; ReadOnly=false; ScrollbarVertical"},
    {K::MagicSpellerTA, "txtTerm", "", 665, 94, 311, 24, 1, "", true, true,
     "Styled; Border; ReadOnly=false; ScrollbarVertical; Multiline=false"},
    {K::PushButton, "cmdExit", "", 996, 483, 71, 20, 10, "Exit", true, true, ""},
    {K::TextField, "txtK", "", 6, 0, 291, 25, 13, "txtK", false, true, ""},
    {K::Canvas, "Canvas1", "", 41, 97, 241, 430, 14, "", true, true, "Stretch", &x_lighthouseTerms2},
    {K::PushButton, "cmdRead", "Canvas1", 129, 478, 65, 20, 0, "Read", true, true, ""},
    {K::Label, "lblTerm", "", 20, 48, 298, 60, 15, "Untitled", true, true,
     "TextSize=25; TextAlign=1; Multiline"},
    {K::Label, "lblDef", "", 27, 129, 298, 322, 16, "", true, true, "TextSize=20; Multiline"},
    {K::GroupBox, "GroupBox1", "", 665, 467, 305, 53, 18, "", true, true, ""},
    {K::PushButton, "cmdUnlock", "GroupBox1", 677, 483, 61, 20, 0, "Unlock", true, true, ""},
    {K::PushButton, "cmdNew", "GroupBox1", 750, 483, 63, 20, 1, "New", true, false, ""},
    {K::PushButton, "cmdSave", "GroupBox1", 825, 483, 61, 20, 2, "Update", true, false, ""},
    {K::PushButton, "cmdDelete", "GroupBox1", 898, 483, 59, 20, 3, "Delete", true, false, ""},
    {K::TextField, "txtLook", "", 301, 0, 61, 22, 19, "txtLook", false, true, ""},
    {K::Canvas, "Canvas2", "", 551, 7, 271, 83, 20, "", true, true, "Stretch", &x_Terminology},
    {K::PushButton, "cmdCreate", "", 415, 483, 155, 21, 21, "Create Custom Test", true, true, ""},
    {K::TextField, "txtCount", "", 994, 95, 62, 24, 22, "", true, true, "ReadOnly; Alignment=3"},
    {K::Label, "StaticText1", "", 1004, 71, 42, 22, 23, "Count", true, true, ""},
    {K::PushButton, "PushButton1", "", 987, 526, 69, 20, 24, "Paste", false, true, ""},
    {K::TextField, "txtSearch", "", 351, 94, 282, 24, 0, "", true, true, ""},
    {K::Label, "lblSearch", "", 351, 68, 122, 22, 26, "Search", true, true, ""},
};

using B = plat::Binding<frmTerms>;
using plat::Ev;

const B kBindings[] = {
    {"List1", Ev::Change, &frmTerms::List1_Change},
    {"txtDef", Ev::KeyUp, &frmTerms::txtDef_KeyUp},
    {"txtTerm", Ev::KeyUp, &frmTerms::txtTerm_KeyUp},
    {"cmdExit", Ev::Action, &frmTerms::cmdExit_Action},
    {"cmdRead", Ev::Action, &frmTerms::cmdRead_Action},
    {"GroupBox1", Ev::KeyDown, &frmTerms::GroupBox1_KeyDown},
    {"cmdUnlock", Ev::Action, &frmTerms::cmdUnlock_Action},
    {"cmdNew", Ev::Action, &frmTerms::cmdNew_Action},
    {"cmdSave", Ev::Action, &frmTerms::cmdSave_Action},
    {"cmdDelete", Ev::Action, &frmTerms::cmdDelete_Action},
    {"cmdCreate", Ev::Action, &frmTerms::cmdCreate_Action},
    {"PushButton1", Ev::Action, &frmTerms::PushButton1_Action},
    {"txtSearch", Ev::KeyUp, &frmTerms::txtSearch_KeyUp},
    {"lblSearch", Ev::MouseDown, &frmTerms::lblSearch_MouseDown},
};

} // namespace

std::span<const plat::Binding<frmTerms>> frmTermsBindings() { return kBindings; }

frmTerms::frmTerms() : plat::Window(QString::fromLatin1(kClassName), 1115, 566)
{
    setTitle(QString::fromLatin1(kTitle));
    plat::buildWindow(*this, plat::FrameSpec{}, kControls, kBindings);
    // The definition reaches past the picture on both sides; its lines keep
    // within the picture, a little in from its edges. The heading keeps its
    // whole height, the picture's top included, for two lines of a term.
    constexpr int kMargin = 6;
    plat::Label& def = lblDef();
    const plat::Canvas& picture = Canvas1();
    def.setTextInset(picture.Left() - def.Left() + kMargin, 0,
                     def.Left() + def.Width() - picture.Left() - picture.Width() + kMargin, 0);
    txtTerm().speller()->setCheckSpellingAsYouType(true);
    txtDef().speller()->setCheckSpellingAsYouType(true);
}

frmTerms::~frmTerms() = default;

// The window is white; it has no backdrop picture of its own.
void frmTerms::Event_Paint(plat::Graphics& surface)
{
    surface.setForeColor(Qt::white);
    surface.FillRect(0, 0, surface.Width(), surface.Height());
}

bool frmTerms::GroupBox1_KeyDown(const QString&) { return false; }
