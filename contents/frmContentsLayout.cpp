// The contents window as designed: its frame, its 78 controls in creation
// order (which is also their drawing and focus order), the events bound to
// them and the menu handlers of MenuBar1.
#include "contents/ChapterSelectionPanel.h"
#include "contents/MenuBar1.h"
#include "contents/frmContents.h"
#include "platform/WindowTables.h"


namespace {

using K = plat::Kind;

// Positions are window coordinates, also inside a panel. Hidden state fields
// mostly lie outside the content area; nothing ever shows them.
const plat::ControlSpec kControls[] = {
    {K::GroupBox, "GroupBox1", "", 395, 197, 302, 303, 0, "", true, true, ""},
    {K::Label, "staCount", "GroupBox1", 412, 228, 271, 242, 1, "Untitled", true, true, "Multiline; TextColor=#FFFFFF"},
    {K::Label, "lbl2", "GroupBox1", 404, 205, 180, 19, 2, "Question Bank Information:", true, true, "Bold"},
    {K::PushButton, "cmdReset", "GroupBox1", 404, 467, 91, 21, 3, "Reset Stats", false, true, ""},
    {K::PushButton, "cmdReport2", "GroupBox1", 626, 470, 57, 18, 4, "Print", true, true, "TextSize=10"},
    {K::TextField, "txtN", "", 1203, -7, 57, 19, 5, "", false, true, ""},
    {K::GroupBox, "grp1", "", 399, 18, 861, 161, 6, "", true, true, ""},
    {K::Label, "staScores", "grp1", 408, 43, 314, 130, 7, "Untitled", true, true, "Bold; TextAlign=2; Multiline"},
    {K::Label, "staScores2", "grp1", 732, 43, 381, 136, 8, "Untitled", true, true, "Multiline"},
    {K::CheckBox, "chkQuestions", "staScores2", 938, 151, 22, 22, 9, "", true, true, ""},
    {K::Label, "lbl1", "grp1", 411, 26, 166, 18, 10, "Last Session Information:", true, true, "Bold; Multiline"},
    {K::PushButton, "cmdReLoad", "grp1", 1116, 90, 128, 21, 11, "Resume Test", true, true, ""},
    {K::Label, "lbl5", "grp1", 1071, 28, 54, 15, 12, "Skin", true, true, "Bold"},
    {K::PushButton, "cmdPrint", "grp1", 1116, 123, 134, 21, 13, "Print Test Results", true, true, ""},
    {K::Label, "txtChk", "grp1", 958, 150, 299, 23, 14, "Include All Questions Incorrectly Answered?", true, true, "Bold"},
    {K::PopupMenu, "cmbSkin", "grp1", 1064, 47, 180, 20, 15, "Available Skins", true, true, "ListIndex=0"},
    {K::TextField, "txtSkin", "", 593, 8, 136, 23, 16, "", false, true, ""},
    {K::TextField, "txtQNUMLook", "", 1027, 817, 176, 26, 17, "", false, true, ""},
    {K::TextField, "txtTC", "txtQNUMLook", 1075, 819, 74, 21, 18, "", false, true, ""},
    {K::TextField, "txtDate", "", 1022, 821, 175, 18, 19, "", false, true, ""},
    {K::TextField, "txtIncorrect", "", 1007, 821, 128, 32, 20, "txtIncorrect", false, true, ""},
    {K::GroupBox, "GroupBox2", "", 1028, 710, 216, 46, 21, "", true, true, ""},
    {K::PushButton, "cmdTerms", "GroupBox2", 1038, 722, 105, 21, 22, "Terminology", true, true, ""},
    {K::PushButton, "cmdExit", "GroupBox2", 1160, 722, 75, 21, 23, "Exit", true, true, "Cancel; HelpTag=\"Exit Program\""},
    {K::GroupBox, "GroupBox3", "", 395, 514, 302, 135, 24, "", true, true, ""},
    {K::PushButton, "PushButton1", "GroupBox3", 412, 574, 277, 20, 25, "Load Unanswered Questions Only", true, true, ""},
    {K::PushButton, "cmdLoadChapter", "GroupBox3", 412, 536, 127, 20, 26, "Load Chapter", true, true, ""},
    {K::PushButton, "cmdLoadAll", "GroupBox3", 556, 536, 127, 20, 27, "Load All Chapters", true, true, ""},
    {K::PushButton, "PushButton2", "GroupBox3", 412, 611, 277, 20, 28, "Load Questions From Elephant Memory", true, true, ""},
    {K::GroupBox, "GroupBox4", "", 709, 197, 551, 452, 29, "", true, true, ""},
    {K::Label, "lbl3", "GroupBox4", 855, 204, 285, 19, 30, "List Of Incorrectly Answered Questions:", true, true, "Bold"},
    {K::Listbox, "List2", "GroupBox4", 725, 228, 519, 404, 31, "", true, true, ""},
    {K::GroupBox, "GroupBox5", "", 13, 18, 363, 534, 32, "", true, true, ""},
    {K::TextField, "txtChapter", "GroupBox5", 20, 47, 349, 23, 33, "ALL", true, true, ""},
    {K::Label, "lblChapter", "GroupBox5", 20, 24, 56, 21, 34, "Chapter", true, true, "Bold; TextColor=#4C4C4C"},
    {K::Listbox, "List1", "GroupBox5", 20, 82, 349, 459, 35, "", true, true, "Bold"},
    {K::Label, "Reset", "GroupBox5", 312, 24, 57, 15, 36, "Find All", true, true, "Bold; HelpTag=\"Resets Database To All\""},
    // lblScore is wide enough for "New High Score --> ", the score and "%" beside it.
    {K::Label, "txtLastScore", "GroupBox5", 178, 24, 25, 20, 37, "", true, true, "TextSize=10; TextAlign=2"},
    {K::Label, "lblScore", "GroupBox5", 84, 25, 97, 20, 38, "High Score -->", true, true, "TextSize=10"},
    {K::Label, "lblPercent", "GroupBox5", 204, 24, 14, 20, 39, "%", true, true, "TextSize=10"},
    {K::TextField, "txtK", "", 854, -7, 244, 21, 40, "All", false, true, ""},
    {K::PushButton, "cmdGet", "", 1029, 781, 158, 19, 41, "Get", false, true, ""},
    {K::TextField, "txtCount", "", 1013, 819, 125, 30, 42, "", false, true, ""},
    {K::TextField, "txtTime2", "txtCount", 1030, 821, 89, 25, 43, "", false, true, ""},
    {K::TextField, "txtScore", "txtCount", 1016, 822, 119, 24, 44, "", false, true, ""},
    {K::TextField, "txtQuestion", "", 1064, 825, 28, 36, 45, "txtQuestion", false, true, ""},
    {K::TextField, "txtUser", "", 108, 799, 192, 23, 46, "", false, true, "Alignment=2"},
    {K::TextField, "txtTime", "", 1016, 821, 130, 20, 47, "", false, true, ""},
    {K::TextField, "txtChapterLook", "", 993, 825, 167, 31, 48, "", false, true, ""},
    {K::TextField, "txtCC", "txtChapterLook", 1016, 826, 82, 22, 49, "", false, true, ""},
    {K::TextField, "txtXX", "txtChapterLook", 993, 836, 93, 19, 50, "", false, true, ""},
    {K::TextField, "txtCorrect", "txtChapterLook", 1030, 832, 116, 24, 51, "", false, true, ""},
    {K::TextField, "txtCheck", "", 323, 840, 261, 21, 52, "", false, true, ""},
    {K::TextField, "txtUn", "", 620, 812, 56, 25, 53, "", false, true, ""},
    {K::PushButton, "cmdReview", "", 347, 792, 178, 20, 54, "Try New Review Feature", false, true, ""},
    {K::PushButton, "cmdFindNew", "", 709, 661, 137, 20, 55, "New Questions", false, true,
     "Default; HelpTag=\"Loads new questions added to this version of the application.\""},
    {K::GroupBox, "grpExamforge", "", 13, 564, 356, 192, 56, "", false, true, ""},
    {K::PushButton, "cmdCancel", "grpExamforge", 301, 720, 59, 20, 57, "Cancel", true, true, ""},
    {K::PushButton, "cmdCopy", "grpExamforge", 163, 720, 55, 20, 58, "Copy", true, true, ""},
    {K::PushButton, "cmdMerge", "grpExamforge", 94, 720, 64, 20, 59, "Merge", true, true, ""},
    {K::PushButton, "cmdRename", "grpExamforge", 223, 719, 73, 20, 60, "Commit", false, true, ""},
    {K::PushButton, "cmdSave", "grpExamforge", 167, 687, 61, 20, 61, "Save", true, false, ""},
    {K::PushButton, "cmdNew", "grpExamforge", 20, 687, 131, 20, 62, "Add New Chapter", true, true, ""},
    {K::Label, "lbl4", "grpExamforge", 27, 564, 184, 23, 63, "Examforge Upgrade Module", true, true, ""},
    {K::Label, "lblSelect", "grpExamforge", 265, 568, 98, 19, 64, "", true, true, "TextAlign=2"},
    {K::Label, "lblSource", "grpExamforge", 27, 588, 321, 17, 65, "Source", true, true, ""},
    {K::TextField, "txtNewChapter", "grpExamforge", 27, 609, 328, 21, 66, "", true, false, ""},
    {K::Label, "lblDes", "grpExamforge", 27, 633, 321, 16, 67, "Destination", true, true, ""},
    {K::TextField, "txtRename", "grpExamforge", 27, 652, 327, 24, 68, "", false, true, ""},
    {K::PushButton, "cmdDelete", "grpExamforge", 246, 686, 114, 20, 69, "Delete Chapter", true, true, ""},
    {K::PushButton, "cmdInput", "grpExamforge", 20, 720, 68, 20, 70, "Rename", true, true, ""},
    {K::TextField, "txtDetect", "", 214, 747, 160, 22, 71, "txtDetect", false, true, ""},
    {K::Timer, "Timer2", "", 0, 0, 0, 0, 0, "", true, true, "Mode=1; Period=0"},
    {K::PushButton, "cmdMistakes", "", 1051, 661, 209, 20, 72, "Load Incorrect Questions Only", true, true,
     "HelpTag=\"Loads questions from the selected chapter that were previously answered incorrectly\""},
    {K::PushButton, "cmdChange", "", 863, 661, 163, 20, 73, "Updated Questions", false, true,
     "HelpTag=\"Loads all questions that have been updated since the previous software release.\""},
    {K::PushButton, "cmdScene", "", 855, 720, 163, 20, 74, "Scenario Questions", false, true,
     "Default; HelpTag=\"Searches database for all secenario based questions\""},
    {K::PushButton, "cmdSkill", "", 847, 693, 229, 20, 75, "National Registry Skill Sheets", false, true, ""},
    {K::PushButton, "cmdNR", "", 766, 747, 229, 20, 76, "National Registry Simulation Test", false, true, ""},
};

using B = plat::Binding<frmContents>;
using plat::Ev;

// The lists' cell paint events belong to the skins and are not bound here.
const B kBindings[] = {
    {"cmdReset", Ev::Action, &frmContents::cmdReset_Action},
    {"cmdReport2", Ev::Action, &frmContents::cmdReport2_Action},
    {"cmdReLoad", Ev::Action, &frmContents::cmdReLoad_Action},
    {"cmdPrint", Ev::Action, &frmContents::cmdPrint_Action},
    {"cmbSkin", Ev::Change, &frmContents::cmbSkin_Change},
    {"cmdTerms", Ev::Action, &frmContents::cmdTerms_Action},
    {"cmdExit", Ev::Action, &frmContents::cmdExit_Action},
    {"PushButton1", Ev::Action, &frmContents::PushButton1_Action},
    {"cmdLoadChapter", Ev::Action, &frmContents::cmdLoadChapter_Action},
    {"cmdLoadAll", Ev::Action, &frmContents::cmdLoadAll_Action},
    {"PushButton2", Ev::Action, &frmContents::PushButton2_Action},
    {"List2", Ev::DoubleClick, &frmContents::List2_DoubleClick},
    {"List1", Ev::Change, &frmContents::List1_Change},
    {"List1", Ev::MouseEnter, &frmContents::List1_MouseEnter},
    {"List1", Ev::DoubleClick, &frmContents::List1_DoubleClick},
    {"Reset", Ev::MouseDown, &frmContents::Reset_MouseDown},
    {"cmdGet", Ev::Action, &frmContents::cmdGet_Action},
    {"cmdReview", Ev::Action, &frmContents::cmdReview_Action},
    {"cmdFindNew", Ev::Action, &frmContents::cmdFindNew_Action},
    {"cmdCancel", Ev::Action, &frmContents::cmdCancel_Action},
    {"cmdCopy", Ev::Action, &frmContents::cmdCopy_Action},
    {"cmdMerge", Ev::Action, &frmContents::cmdMerge_Action},
    {"cmdRename", Ev::Action, &frmContents::cmdRename_Action},
    {"cmdSave", Ev::Action, &frmContents::cmdSave_Action},
    {"cmdNew", Ev::Action, &frmContents::cmdNew_Action},
    {"cmdDelete", Ev::Action, &frmContents::cmdDelete_Action},
    {"cmdInput", Ev::Action, &frmContents::cmdInput_Action},
    {"Timer2", Ev::Action, &frmContents::Timer2_Action},
    {"cmdMistakes", Ev::Action, &frmContents::cmdMistakes_Action},
    {"cmdChange", Ev::Action, &frmContents::cmdChange_Action},
    {"cmdScene", Ev::Action, &frmContents::cmdScene_Action},
    {"cmdSkill", Ev::Action, &frmContents::cmdSkill_Action},
    {"cmdNR", Ev::Action, &frmContents::cmdNR_Action},
};

// Menu item names of MenuBar1 paired with the window's handlers; the constructor attaches them
// last, after setMenuBar has installed the bar these names refer to and after the controls exist.
const plat::MenuHandler<frmContents> kMenuHandlers[] = {
    {"AccessC", &frmContents::_AccessC_Action},
    {"HelpAccessInstructionVideos", &frmContents::_HelpAccessInstructionVideos_Action},
    {"Help_User_Guide", &frmContents::_Help_User_Guide_Action},
    {"mnuMax", &frmContents::_mnuMax_Action},
    {"mnuNormal", &frmContents::_mnuNormal_Action},
    {"FileQuit", &frmContents::_FileQuit_Action},
    {"FileEnd", &frmContents::_FileEnd_Action},
    {"Options_Upgrade", &frmContents::_Options_Upgrade_Action},
    {"HelpAboutMorrowfield", &frmContents::_HelpAboutMorrowfield_Action},
};

} // namespace

// Hands out the same static table that buildWindow binds in the constructor, so the span stays
// valid for the whole program and shows which handler each control's event reaches without
// building a window. A control may appear once per event: List1 has three entries, for Change,
// MouseEnter and DoubleClick.
std::span<const plat::Binding<frmContents>> frmContentsBindings() { return kBindings; }

// The window is built in a fixed order: statistics read, menu bar, title, controls, list colours,
// menu handlers. Every control geometry in kControls is laid out against this 1280 by 778 frame.
// grp1, for example, ends at x 399 + 861 = 1260, leaving 20 pixels to the right edge.
frmContents::frmContents() : plat::Window(QString::fromLatin1(kClassName), 1280, 778)
{
    // The figures of the last session's chapter take longer to read than the
    // window takes to build and show: they are read meanwhile.
    opening_ = data::openingStatistics(data::bankPath(), &contents::isAllKey);
    // The bar is installed before the controls are built and well before the menu handlers are
    // attached by item name, so every name in kMenuHandlers is already a live item when it is
    // looked up.
    setMenuBar(QString::fromLatin1(contents::kMenuBar1), contents::menuBar1Specs(), contents::menuBar1Count());
    setTitle(QString::fromLatin1(kTitle));
    // Controls are created in table order, and each control that names a parent (GroupBox1, grp1,
    // staScores2, txtQNUMLook, txtCount, txtChapterLook, grpExamforge and the rest) comes after
    // that parent in the table. The kBindings entries are then connected by control name. Timer2
    // has no geometry and no tab position, but it is still bound here to Timer2_Action.
    plat::buildWindow(*this, plat::FrameSpec{}, kControls, kBindings);
    // Must follow buildWindow, since it reaches List1 and List2 through their accessors. It
    // installs the cell background and cell text paint callbacks that kBindings deliberately
    // leaves out. Each callback captures this, so the callbacks hold a pointer to this window and
    // route every cell paint through paintListRow and colourListText.
    bindListColours();
    plat::addMenuHandlers(*this, kMenuHandlers);
}

// Defaulted: members such as opening_ and rs2 are released by their own destructors, in reverse
// order of declaration.
frmContents::~frmContents() = default;
