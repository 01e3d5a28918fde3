// The printing center as designed: its frame, its 58 controls in creation
// order and the events bound to them.
#include "printing/frmBuild.h"
#include "appearance/PictureResources.h"
#include "platform/Bindings.h"
#include "platform/ControlTable.h"
#include "platform/WindowFrame.h"

#include <iterator>

namespace {

using K = plat::Kind;

// Captions of the four areas are bold white labels over the backdrop; the
// radio buttons and the check box write theirs in white too, as the dark
// linen under them asks.
#define WHITE "Bold; TextColor=#FFFFFF"
// The same white caption text as WHITE but not bold, for the radio buttons and the check box; in
// optDefaultTitle's row it is joined by literal concatenation to "; Value", giving the style
// string "TextColor=#FFFFFF; Value".
#define ON_LINEN "TextColor=#FFFFFF"

// Positions are window coordinates, also inside a box. "Print Question And
// Correct Answer" is not the cancel button: Escape starts no print job.
const plat::ControlSpec kControls[] = {
    {K::GroupBox, "GroupBox1", "", 29, 36, 298, 344, 3, "", true, true, ""},
    {K::RadioButton, "optNoAnswers", "GroupBox1", 45, 52, 216, 24, 3, "Print Test Without Answers", true, true, ON_LINEN},
    {K::RadioButton, "optAnswers", "GroupBox1", 45, 87, 230, 24, 4, "Print Test With Answers", true, true, ON_LINEN},
    {K::RadioButton, "optNotes", "GroupBox1", 45, 123, 260, 24, 5, "Print Test With Notes But No Answers", true, true, ON_LINEN},
    {K::RadioButton, "optNotesAnswers", "GroupBox1", 45, 159, 249, 24, 6, "Print Test With Notes And Answers", true, true, ON_LINEN},
    {K::PushButton, "cmdAnswers", "GroupBox1", 93, 248, 165, 20, 7, "Print Answers", true, true, ""},
    {K::PushButton, "cmdBuild", "GroupBox1", 109, 195, 127, 21, 8, "Build Test ", true, false, ""},
    {K::PushButton, "cmdAnswerSheet", "GroupBox1", 93, 289, 165, 20, 9, "Print Answer Sheets", true, true, ""},
    {K::PushButton, "cmdCorrection", "GroupBox1", 58, 334, 236, 20, 10, "Print Answer Sheet Correction Key", true, true, ""},
    {K::Line, "Line1", "GroupBox1", 42, 245, 262, 1, 8, "", true, true, ""},
    {K::PushButton, "cmdExit", "", 1184, 435, 63, 21, 6, "Exit", true, true, ""},
    {K::PushButton, "cmdPrintPictures", "", 44, 435, 261, 20, 22, "Print Questions With Images", true, true, ""},
    {K::TextField, "txtTerms", "", 461, 427, 172, 22, 25, "txtTerms", false, true, ""},
    {K::TextField, "txtDef", "", 879, 420, 161, 29, 26, "txtDef", false, true, ""},
    {K::TextField, "txtN", "", 370, 419, 110, 20, 27, "txtN", false, true, ""},
    {K::TextField, "txtP", "", 368, 434, 97, 21, 28, "txtP", false, true, ""},
    {K::GroupBox, "GroupBox3", "", 860, 37, 372, 201, 30, "", true, true, ""},
    {K::PushButton, "cmCustomTest", "GroupBox3", 888, 56, 196, 20, 0, "Print Your Custom Test", true, true, ""},
    {K::PushButton, "cmdCustomJeopardy", "GroupBox3", 888, 90, 236, 20, 1, "Print Your Custom Jeopardy Test", true, true, ""},
    {K::PushButton, "cmdGlossary", "GroupBox3", 888, 128, 229, 20, 2, "Print Terminology Glossary", true, true, ""},
    {K::CheckBox, "chkNumbered", "GroupBox3", 1129, 132, 78, 19, 3, "Number?", true, true, ON_LINEN},
    {K::PushButton, "cmdTermTest", "GroupBox3", 888, 165, 196, 20, 4, "Random Terminology Test", true, true, ""},
    {K::PushButton, "cmdRanJep", "GroupBox3", 888, 201, 190, 20, 5, "Random Jeopardy Test", true, true, ""},
    {K::TextField, "txtRanTest", "GroupBox3", 1092, 165, 38, 19, 6, "", true, true, "Alignment=3"},
    {K::TextField, "txtJep", "GroupBox3", 1092, 200, 38, 20, 7, "", true, true, "Alignment=3"},
    {K::Label, "StaticText4", "GroupBox3", 1142, 165, 81, 20, 8, "# Questions", true, true, WHITE},
    {K::Label, "StaticText5", "GroupBox3", 1142, 200, 81, 20, 9, "# Questions", true, true, WHITE},
    {K::GroupBox, "GroupBox4", "", 870, 293, 317, 127, 33, "", true, true, ""},
    {K::PushButton, "cmdFlash1", "GroupBox4", 912, 314, 233, 20, 0, "Print Side 1 Of Flashcards", true, true, ""},
    {K::PushButton, "cmdFlash2", "GroupBox4", 912, 352, 230, 20, 1, "Print Side 2 Of Flashcards", true, true, ""},
    {K::PushButton, "cmdRead", "GroupBox4", 1123, 390, 49, 20, 2, "Help", true, true, ""},
    {K::GroupBox, "GroupBox5", "", 348, 37, 496, 387, 34, "", true, true, ""},
    {K::GroupBox, "GroupBox2", "GroupBox5", 409, 69, 374, 122, 0, "", true, true, ""},
    {K::RadioButton, "optDefaultTitle", "GroupBox2", 421, 87, 144, 25, 1, "Use Default Title", true, true, ON_LINEN "; Value"},
    {K::TextField, "txtTestTitle", "GroupBox2", 421, 152, 348, 20, 2, "", true, true, "Alignment=2"},
    {K::Label, "StaticText1", "GroupBox2", 519, 127, 157, 16, 3, "Test Title", true, true, WHITE "; TextAlign=1"},
    {K::RadioButton, "optCustomTitle", "GroupBox2", 628, 90, 141, 18, 4, "Custom Title", true, true, ON_LINEN},
    {K::Rectangle, "recTitleColor", "GroupBox5", 472, 233, 61, 51, 1, "", true, true, "FillColor=#FFFFFF; BorderWidth=1"},
    {K::Rectangle, "recTextColor", "GroupBox5", 648, 233, 61, 51, 2, "", true, true, "FillColor=#FFFFFF; BorderWidth=1"},
    {K::PopupMenu, "popFont", "GroupBox5", 371, 360, 222, 40, 4, "Change Font", true, true, "ListIndex=0"},
    {K::TextField, "txtFont", "GroupBox5", 373, 327, 220, 21, 5, "", true, true, ""},
    {K::PushButton, "cmdRestore", "GroupBox5", 441, 393, 77, 20, 6, "Defaults", true, true, ""},
    {K::TextField, "txtFontSize", "GroupBox5", 739, 326, 51, 22, 7, "", true, true, "Alignment=3"},
    {K::Label, "StaticText2", "GroupBox5", 373, 302, 210, 24, 8, "Typeface", true, true, WHITE},
    {K::Label, "StaticText3", "GroupBox5", 599, 301, 106, 19, 9, "Printer Font", true, true, WHITE "; TextAlign=1"},
    {K::PushButton, "cmdChange", "GroupBox5", 684, 361, 66, 20, 10, "Change", true, true, ""},
    {K::Label, "StaticText6", "GroupBox5", 441, 202, 123, 24, 11, "Title Color", true, true, WHITE "; TextAlign=1"},
    {K::Label, "StaticText7", "GroupBox5", 617, 202, 123, 24, 12, "Text  Color", true, true, WHITE "; TextAlign=1"},
    {K::Label, "StaticText8", "GroupBox5", 711, 301, 119, 19, 13, "Screen Font Size", true, true, WHITE},
    {K::TextField, "txtPrintFont", "GroupBox5", 627, 326, 51, 22, 14, "", true, true, "Alignment=3"},
    {K::Label, "StaticText10", "GroupBox5", 409, 48, 244, 20, 15, "Test Title", true, true, WHITE},
    {K::PushButton, "cmdTitleColor", "", 654, 420, 99, 21, 36, "Title Color", false, true, ""},
    {K::PushButton, "cmdTextColor", "", 759, 436, 99, 20, 37, "Text Color", false, true, ""},
    {K::PushButton, "PushButton1", "", 44, 392, 261, 20, 38, "Print Question And Correct Answer", true, true, ""},
    {K::Label, "StaticText9", "", 348, 12, 244, 20, 39, "Titles And Typefaces", true, true, WHITE},
    {K::Label, "StaticText11", "", 29, 12, 244, 20, 40, "Choose Print Options", true, true, WHITE},
    {K::Label, "StaticText12", "", 860, 12, 244, 20, 41, "Terminology Section", true, true, WHITE},
    {K::Label, "StaticText13", "", 869, 270, 244, 20, 42, "Flash Cards", true, true, WHITE},
};

#undef WHITE

using B = plat::Binding<frmBuild>;
using plat::Ev;

// Each row ties one control, named as in kControls, to one event and the member that handles it;
// recTextColor and popFont take two rows each, one per event. The labels, group boxes, the line
// and the text fields have no row, so no handler of this class reaches them through these
// bindings.
const B kBindings[] = {
    {"optNoAnswers", Ev::Action, &frmBuild::optNoAnswers_Action},
    {"optAnswers", Ev::Action, &frmBuild::optAnswers_Action},
    {"optNotes", Ev::Action, &frmBuild::optNotes_Action},
    {"optNotesAnswers", Ev::Action, &frmBuild::optNotesAnswers_Action},
    {"cmdAnswers", Ev::Action, &frmBuild::cmdAnswers_Action},
    {"cmdBuild", Ev::Action, &frmBuild::cmdBuild_Action},
    {"cmdAnswerSheet", Ev::Action, &frmBuild::cmdAnswerSheet_Action},
    {"cmdCorrection", Ev::Action, &frmBuild::cmdCorrection_Action},
    {"cmdExit", Ev::Action, &frmBuild::cmdExit_Action},
    {"cmdPrintPictures", Ev::Action, &frmBuild::cmdPrintPictures_Action},
    {"cmCustomTest", Ev::Action, &frmBuild::cmCustomTest_Action},
    {"cmdCustomJeopardy", Ev::Action, &frmBuild::cmdCustomJeopardy_Action},
    {"cmdGlossary", Ev::Action, &frmBuild::cmdGlossary_Action},
    {"cmdTermTest", Ev::Action, &frmBuild::cmdTermTest_Action},
    {"cmdRanJep", Ev::Action, &frmBuild::cmdRanJep_Action},
    {"cmdFlash1", Ev::Action, &frmBuild::cmdFlash1_Action},
    {"cmdFlash2", Ev::Action, &frmBuild::cmdFlash2_Action},
    {"cmdRead", Ev::Action, &frmBuild::cmdRead_Action},
    {"optDefaultTitle", Ev::Action, &frmBuild::optDefaultTitle_Action},
    {"optCustomTitle", Ev::Action, &frmBuild::optCustomTitle_Action},
    {"recTitleColor", Ev::MouseDown, &frmBuild::recTitleColor_MouseDown},
    {"recTextColor", Ev::KeyDown, &frmBuild::recTextColor_KeyDown},
    {"recTextColor", Ev::MouseDown, &frmBuild::recTextColor_MouseDown},
    {"popFont", Ev::Open, &frmBuild::popFont_Open},
    {"popFont", Ev::Change, &frmBuild::popFont_Change},
    {"cmdRestore", Ev::Action, &frmBuild::cmdRestore_Action},
    {"cmdChange", Ev::Action, &frmBuild::cmdChange_Action},
    {"cmdTitleColor", Ev::Action, &frmBuild::cmdTitleColor_Action},
    {"cmdTextColor", Ev::Action, &frmBuild::cmdTextColor_Action},
    {"PushButton1", Ev::Action, &frmBuild::PushButton1_Action},
};

} // namespace

// The window is built at its design size of 1280 by 479, the same coordinate space as every
// position in kControls, boxes included.
frmBuild::frmBuild() : plat::Window(QString::fromLatin1(kClassName), kDesignWidth, kDesignHeight)
{
    // The frame and backdrop are set first, and only then are the controls created inside the
    // frame.
    Layout();
    CreateControls();
    // Binding comes last because each binding row names a control that must already have been made
    // by CreateControls; a name missing from kControls would leave its handler unbound.
    plat::bindEvents(*this, kBindings);
}

// Members are destroyed in reverse order of declaration, so rs goes before QZ7CD as the header's
// order asks.
frmBuild::~frmBuild() = default;

void frmBuild::Layout()
{
    // The same x_back1 picture that Event_Paint stretches over the whole surface on every paint;
    // the resize events call Refresh so that the stretch follows the new size.
    setBackdrop(x_back1());
    // The caption comes from kTitle, while the Window base was given kClassName in the
    // constructor.
    setTitle(QString::fromLatin1(kTitle));
    // A default FrameSpec, whereas the registry's buildFixedWindow sets maximiseBox and resizable
    // to false before applying its frame; Event_Open here turns on setElastic and may call
    // Maximize.
    plat::applyFrame(*this, plat::FrameSpec{});
}

void frmBuild::CreateControls()
{
    // Controls are created in table order; every box's row comes before the rows that name it as
    // parent (GroupBox5 before GroupBox2, GroupBox2 before its title controls), so a parent exists
    // when its children are made.
    plat::createControls(*this, kControls);
    // The count comes from std::size, so rows added to or removed from kControls need no change
    // here; the ninth field of each row is the tab position passed on.
    plat::applyTabOrder(*this, kControls, static_cast<int>(std::size(kControls)));
}
