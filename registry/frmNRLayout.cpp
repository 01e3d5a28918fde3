// The simulated exam window as designed: its frame and backdrop, its 29
// controls in creation order, the events bound to them and the text shown
// under "About This Test".
#include "appearance/PictureResources.h"
#include "platform/WindowTables.h"
#include "registry/frmNR.h"

namespace {

using K = plat::Kind;

// Five paragraphs, an empty line between them.
const char* const kAbout =
    "Candidates for National Registry certification worry most about the written exam. It is harder than the "
    "exams of their classes and is built largely on scenario questions, and many believe that drilling "
    "scenario-based questions is what raises the result.\r\r"
    "Our aim at Quillmoor is to make you a great practitioner rather than a clever exam taker. This program "
    "covers the textbook from cover to cover in 2106 questions. Master the text, test yourself with the "
    "software, and you will be ready for any scenario-based exam the National Registry sets.\r\r"
    "As a bonus this edition holds almost 150 scenario-based questions and a 100-question test in the style of "
    "the National Registry, weighted by category as the real test is. Take it one category at a time, with "
    "the high score of each category recorded, or as one test of all categories.\r\r"
    "A word of caution. This is NOT the National Registry Test! The real test will be completely different; "
    "this one is only an exercise in answering scenario-based questions. Do not neglect the other 2000 "
    "questions for it.\r\r"
    "For the written exam the software keeps track of every question you answer incorrectly, so that you can "
    "concentrate on your weak points. See the User Guide and the instructional videos on our web site for "
    "the ways to use it.";

// Labels are white and bold on the backdrop; score fields read-only and
// right-aligned.
#define LABEL "Bold; TextColor=#FFFFFF"
// LABEL, SCORE and RULE join with any literal written after them at compile time, as in LABEL ";
// TextAlign=1", and are undefined after the table.
#define SCORE "ReadOnly; Alignment=3"
// Shared by Line1 and Line2, the white rules above the average row (y 224) and the total-average
// row (y 300). The height of 3 in each of their rows matches this border width.
#define RULE "FillColor=#FFFFFF; BorderWidth=3"

// Rows are created in this order, and the accessors in frmNR.h follow it; the sequence numbers run
// 0 to 28 with it. The tenth field is false only for the hidden txtK and txtLastScore. Each score
// field at x 333, 40 wide, sits left of its label at x 386 on the same line within a pixel. txt3,
// built after txt5, lies on screen between txt2 (y 93) and txt4 (y 154), beside txtTra at y 124.
// Creation order and screen order therefore differ.
const plat::ControlSpec kControls[] = {
    {K::Listbox, "List1", "", 32, 100, 263, 100, 0, "", true, true, ""},
    {K::TextField, "txtChapter", "", 32, 66, 263, 22, 1, "", true, true, "ReadOnly"},
    {K::PushButton, "cmdExit", "", 887, 327, 61, 20, 2, "Exit", true, true, ""},
    {K::Label, "StaticText1", "", 32, 40, 267, 20, 3, "Chapter Name", true, true, LABEL},
    {K::Label, "StaticText2", "", 681, 25, 267, 20, 4, "About This Test", true, true, LABEL "; TextAlign=1"},
    {K::TextField, "txtK", "", 266, 12, 108, 22, 5, "", false, true, ""},
    {K::TextField, "txtLastScore", "", 70, 326, 155, 16, 6, "", false, true, ""},
    {K::Label, "txtAir", "", 386, 65, 285, 20, 7, "NR - Airway, Respiration, And Ventilation", true, true, LABEL},
    {K::Label, "txtHeart", "", 386, 93, 285, 20, 8, "NR - Cardiology And Resuscitation", true, true, LABEL},
    {K::Label, "txtMed", "", 386, 154, 285, 20, 9, "NR - Medical And OB-Gyn", true, true, LABEL},
    {K::Label, "txtEMS", "", 386, 183, 285, 20, 10, "NR - EMS Operations", true, true, LABEL},
    {K::TextField, "txt1", "", 333, 65, 40, 20, 11, "", true, true, SCORE},
    {K::TextField, "txt2", "", 333, 93, 40, 20, 12, "", true, true, SCORE},
    {K::TextField, "txt4", "", 333, 154, 40, 20, 13, "", true, true, SCORE},
    {K::TextField, "txt5", "", 333, 183, 40, 20, 14, "", true, true, SCORE},
    {K::Label, "StaticText8", "", 370, 25, 164, 20, 15, "High Scores", true, true, LABEL "; TextAlign=1"},
    {K::TextField, "txt3", "", 333, 124, 40, 20, 16, "", true, true, SCORE},
    {K::Label, "txtTra", "", 386, 124, 176, 20, 17, "NR - Trauma", true, true, LABEL},
    {K::Label, "txtAverage", "", 386, 224, 171, 20, 18, "Average Score", true, true, LABEL},
    // A rule from (331, 214) to (555, 214), three pixels thick.
    {K::Line, "Line1", "", 331, 213, 225, 3, 19, "", true, true, RULE},
    {K::TextField, "txtScore", "", 333, 225, 40, 20, 20, "", true, true, SCORE},
    {K::PushButton, "cmdLaunch", "", 106, 214, 115, 20, 21, "Launch Chapter", true, true, ""},
    {K::TextArea, "txtRead", "", 696, 50, 254, 261, 22, kAbout, true, true,
     "TextSize=12; ReadOnly; Border; Styled; ScrollbarVertical; TextColor=#000000; BackColor=#FFFFFF"},
    {K::PushButton, "cmdRead", "", 793, 326, 60, 20, 23, "Read", true, true, ""},
    {K::Label, "txtAll", "", 386, 258, 285, 20, 24, "NR - All Categories", true, true, LABEL},
    {K::TextField, "txtScore1", "", 333, 259, 40, 20, 25, "", true, true, SCORE},
    {K::Label, "txtAll1", "", 386, 300, 285, 20, 26, "NR - Total Average", true, true, LABEL},
    {K::TextField, "txtTotal", "", 333, 301, 40, 20, 27, "", true, true, SCORE},
    {K::Line, "Line2", "", 331, 289, 225, 3, 28, "", true, true, RULE},
};

#undef LABEL
#undef SCORE
#undef RULE

using B = plat::Binding<frmNR>;
using plat::Ev;

// Each row ties a control name from kControls to one event and a member handler. List1 has two
// rows, double-click and change; the labels, score fields, txtK, txtRead and the lines have none.
const B kBindings[] = {
    {"List1", Ev::DoubleClick, &frmNR::List1_DoubleClick},
    {"List1", Ev::Change, &frmNR::List1_Change},
    {"cmdExit", Ev::Action, &frmNR::cmdExit_Action},
    {"cmdLaunch", Ev::Action, &frmNR::cmdLaunch_Action},
    {"cmdRead", Ev::Action, &frmNR::cmdRead_Action},
};

} // namespace

// At 996 wide the window holds the about text, which ends at 696 + 254 = 950, and the Exit button,
// which ends at 887 + 61 = 948.
frmNR::frmNR() : plat::Window(QString::fromLatin1(kClassName), 996, 365)
{
    // x_back1 comes from appearance/PictureResources.h. The backdrop is set before buildWindow
    // lays the controls over it.
    setBackdrop(x_back1());
    setTitle(QString::fromLatin1(kTitle));
    // The two tables are passed whole. A new control needs a row in kControls and an accessor in
    // frmNR.h, plus a row in kBindings if it takes an event.
    plat::buildWindow(*this, plat::kFixedFrame, kControls, kBindings);
}

// Members are destroyed in reverse declaration order, so rs is released before QZ7CD.
frmNR::~frmNR() = default;
