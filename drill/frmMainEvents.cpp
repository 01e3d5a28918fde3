#include "drill/frmMainTables.h"

namespace {

using plat::Ev;

// Every designed event of the drill window's controls and the handler it
// runs, named <control>_<Event>; grouped by control in creation order, each
// control's events in their designed order. The spell-checking text areas
// raise their key event as KeyDown (their handlers are named
// <control>_MagicSpellerTA_KeyDown) and never hold a key back.
const plat::Binding<frmMain> kBindings[] = {
    // hidden entry and print buttons, never shown
    {"cmdPrint2", Ev::Action, &frmMain::cmdPrint2_Action},
    {"cmdReset", Ev::Action, &frmMain::cmdReset_Action},
    // status bar along the bottom edge
    {"GroupBox1", Ev::KeyDown, &frmMain::GroupBox1_KeyDown},
    {"PopupArrow1", Ev::MouseDown, &frmMain::PopupArrow1_MouseDown},
    {"PopupArrow2", Ev::MouseDown, &frmMain::PopupArrow2_MouseDown},
    {"lblState", Ev::MouseDown, &frmMain::lblState_MouseDown},
    // hidden entry and print buttons, never shown
    {"PushButton2", Ev::Action, &frmMain::PushButton2_Action},
    // memory box (hidden; the Notes button shows it)
    {"cmdClearSnoop", Ev::Action, &frmMain::cmdClearSnoop_Action},
    {"cmdClearMemory", Ev::Action, &frmMain::cmdClearMemory_Action},
    {"cmdClearElephant", Ev::Action, &frmMain::cmdClearElephant_Action},
    // hidden entry and print buttons, never shown
    {"cmdResume", Ev::Action, &frmMain::cmdResume_Action},
    {"cmdResume2", Ev::Action, &frmMain::cmdResume2_Action},
    {"cmdReport", Ev::Action, &frmMain::cmdReport_Action},
    {"cmdUnanswered", Ev::Action, &frmMain::cmdUnanswered_Action},
    // Cheat button under the score box
    {"cmdCheat", Ev::Action, &frmMain::cmdCheat_Action},
    // command bar, bottom right
    {"cmdTerms", Ev::Action, &frmMain::cmdTerms_Action},
    {"cmdBuild", Ev::Action, &frmMain::cmdBuild_Action},
    {"cmdExit", Ev::Action, &frmMain::cmdExit_Action},
    {"cmdNotes", Ev::Action, &frmMain::cmdNotes_Action},
    {"cmdTransfer", Ev::Action, &frmMain::cmdTransfer_Action},
    {"cmdRecall", Ev::Action, &frmMain::cmdRecall_Action},
    {"cmdSearch", Ev::Action, &frmMain::cmdSearch_Action},
    {"cmdClone", Ev::Action, &frmMain::cmdClone_Action},
    {"cmdReview1", Ev::Action, &frmMain::cmdReview1_Action},
    // chapter bar, top left
    {"txtLevel", Ev::KeyDown, &frmMain::txtLevel_KeyDown},
    {"txtLevel", Ev::KeyUp, &frmMain::txtLevel_KeyUp},
    {"lblFont", Ev::MouseDown, &frmMain::lblFont_MouseDown},
    {"cmb1", Ev::Change, &frmMain::cmb1_Change},
    // hidden entry and print buttons, never shown
    {"cmdElephant", Ev::Action, &frmMain::cmdElephant_Action},
    {"cmdPrint", Ev::Action, &frmMain::cmdPrint_Action},
    {"cmdInput", Ev::Action, &frmMain::cmdInput_Action},
    // notes panel (hidden; the Notes button shows it)
    {"txtNotes", Ev::ContextualMenu, &frmMain::txtNotes_MagicSpeller_ConstructContextualMenu},
    {"txtNotes", Ev::KeyDown, &frmMain::txtNotes_MagicSpellerTA_KeyDown},
    // Examforge panel (hidden; Transport shows it)
    {"List1", Ev::Change, &frmMain::List1_Change},
    {"cmdAdd", Ev::Action, &frmMain::cmdAdd_Action},
    {"cmdCancel", Ev::Action, &frmMain::cmdCancel_Action},
    {"cmdAnswer", Ev::Action, &frmMain::cmdAnswer_Action},
    {"cmdUpdateDatabase", Ev::Action, &frmMain::cmdUpdateDatabase_Action},
    // hidden state fields
    {"txtInput", Ev::KeyDown, &frmMain::txtInput_KeyDown},
    {"txtInput", Ev::LostFocus, &frmMain::txtInput_LostFocus},
    // question area: the question and the four option rows
    {"lblA", Ev::MouseDown, &frmMain::lblA_MouseDown},
    {"lblB1", Ev::KeyDown, &frmMain::lblB1_KeyDown},
    {"lblC", Ev::KeyDown, &frmMain::lblC_KeyDown},
    {"optC", Ev::Action, &frmMain::optC_Action},
    {"lblD", Ev::KeyDown, &frmMain::lblD_KeyDown},
    {"optD", Ev::Action, &frmMain::optD_Action},
    {"optA", Ev::Action, &frmMain::optA_Action},
    {"optB", Ev::Action, &frmMain::optB_Action},
    {"radB", Ev::MouseDown, &frmMain::radB_MouseDown},
    {"radC", Ev::MouseDown, &frmMain::radC_MouseDown},
    {"radD", Ev::MouseDown, &frmMain::radD_MouseDown},
    {"radA", Ev::MouseDown, &frmMain::radA_MouseDown},
    {"txtA", Ev::GotFocus, &frmMain::txtA_GotFocus},
    {"txtA", Ev::KeyDown, &frmMain::txtA_MagicSpellerTA_KeyDown},
    {"txtB", Ev::GotFocus, &frmMain::txtB_GotFocus},
    {"txtB", Ev::KeyDown, &frmMain::txtB_MagicSpellerTA_KeyDown},
    {"txtC", Ev::KeyDown, &frmMain::txtC_MagicSpellerTA_KeyDown},
    {"txtD", Ev::GotFocus, &frmMain::txtD_GotFocus},
    {"txtD", Ev::KeyDown, &frmMain::txtD_MagicSpellerTA_KeyDown},
    {"txtQuestion", Ev::GotFocus, &frmMain::txtQuestion_GotFocus},
    {"txtQuestion", Ev::KeyDown, &frmMain::txtQuestion_MagicSpellerTA_KeyDown},
    // random-test panel over the question area (hidden)
    {"cmdLoadList", Ev::Action, &frmMain::cmdLoadList_Action},
    {"cmdCancel1", Ev::Action, &frmMain::cmdCancel1_Action},
    {"cmdClear", Ev::Action, &frmMain::cmdClear_Action},
    {"cmdCreate", Ev::Action, &frmMain::cmdCreate_Action},
    {"txtNum", Ev::KeyDown, &frmMain::txtNum_KeyDown},
    {"cmdHelp", Ev::Action, &frmMain::cmdHelp_Action},
    {"List12", Ev::DropObject, &frmMain::List12_DropObject},
    {"List12", Ev::Open, &frmMain::List12_Open},
    {"List12", Ev::Change, &frmMain::List12_Change},
    {"List12", Ev::DoubleClick, &frmMain::List12_DoubleClick},
    {"List12", Ev::MouseEnter, &frmMain::List12_MouseEnter},
    {"List11", Ev::DoubleClick, &frmMain::List11_DoubleClick},
    {"List11", Ev::Change, &frmMain::List11_Change},
    {"List11", Ev::MouseEnter, &frmMain::List11_MouseEnter},
    // navigation bar
    {"cmdFirst", Ev::Action, &frmMain::cmdFirst_Action},
    {"cmdPrevious", Ev::Action, &frmMain::cmdPrevious_Action},
    {"cmdNext", Ev::Action, &frmMain::cmdNext_Action},
    {"cmdLast", Ev::Action, &frmMain::cmdLast_Action},
    // editor bar
    {"cmdNew", Ev::Action, &frmMain::cmdNew_Action},
    {"cmdSave", Ev::Action, &frmMain::cmdSave_Action},
    {"cmdSave2", Ev::Action, &frmMain::cmdSave2_Action},
    {"cmdDelete", Ev::Action, &frmMain::cmdDelete_Action},
    // answer and tools row under the question area
    {"cmdAnswer2", Ev::Action, &frmMain::cmdAnswer2_Action},
    {"cmdRead", Ev::Action, &frmMain::cmdRead_Action},
    {"cmdStop", Ev::Action, &frmMain::cmdStop_Action},
    {"lblSpeak", Ev::MouseDown, &frmMain::lblSpeak_MouseDown},
    {"txtAnswer", Ev::KeyDown, &frmMain::txtAnswer_KeyDown},
    {"cmdPicture", Ev::Action, &frmMain::cmdPicture_Action},
    {"cmdVideo", Ev::Action, &frmMain::cmdVideo_Action},
    {"cmdTeach2", Ev::Action, &frmMain::cmdTeach2_Action},
    {"cmdImage", Ev::Action, &frmMain::cmdImage_Action},
    {"cmdSpell", Ev::Action, &frmMain::cmdSpell_Action},
    {"cmdTeach", Ev::Action, &frmMain::cmdTeach_Action},
    // timers
    {"Timer1", Ev::Action, &frmMain::Timer1_Action},
    {"Timer2", Ev::Action, &frmMain::Timer2_Action},
    // appearance panel (hidden)
    {"cmdUpdate", Ev::Action, &frmMain::cmdUpdate_Action},
    {"txtFontSize", Ev::KeyDown, &frmMain::txtFontSize_KeyDown},
    {"recTextColor", Ev::MouseDown, &frmMain::recTextColor_MouseDown},
    {"cmdOk", Ev::Action, &frmMain::cmdOk_Action},
    {"cmdDefaults", Ev::Action, &frmMain::cmdDefaults_Action},
    {"cmdColor", Ev::Action, &frmMain::cmdColor_Action},
    {"cmb2", Ev::Open, &frmMain::cmb2_Open},
    {"cmb2", Ev::Change, &frmMain::cmb2_Change},
    // saved-session panel over the question area (hidden)
    {"CanRecall", Ev::MouseEnter, &frmMain::CanRecall_MouseEnter},
    {"cmdOldLoad", Ev::Action, &frmMain::cmdOldLoad_Action},
    {"cmdDelete2", Ev::Action, &frmMain::cmdDelete2_Action},
    {"cmdCancel2", Ev::Action, &frmMain::cmdCancel2_Action},
    {"cmdDeleteAll", Ev::Action, &frmMain::cmdDeleteAll_Action},
    // timers
    {"Timer3", Ev::Action, &frmMain::Timer3_Action},
    {"Timer4", Ev::Action, &frmMain::Timer4_Action},
    {"Timer5", Ev::Action, &frmMain::Timer5_Action},
    // saved-session panel over the question area (hidden)
    {"cmdLoad", Ev::Action, &frmMain::cmdLoad_Action},
    {"List2", Ev::Change, &frmMain::List2_Change},
    {"List2", Ev::MouseEnter, &frmMain::List2_MouseEnter},
    {"List2", Ev::DoubleClick, &frmMain::List2_DoubleClick},
    // timers
    {"Timer6", Ev::Action, &frmMain::Timer6_Action},
    // hidden state fields
    {"Canvas4", Ev::MouseDown, &frmMain::Canvas4_MouseDown},
    // notes panel's Copy button, a child of the window
    {"cmdCopy", Ev::Action, &frmMain::cmdCopy_Action},
    // hidden entry and print buttons, never shown
    {"cmdReview", Ev::Action, &frmMain::cmdReview_Action},
    // timers
    {"Timer7", Ev::Action, &frmMain::Timer7_Action},
    {"Timer8", Ev::Action, &frmMain::Timer8_Action},
    // hidden entry and print buttons, never shown
    {"cmdReport2", Ev::Action, &frmMain::cmdReport2_Action},
    {"cmdResume3", Ev::Action, &frmMain::cmdResume3_Action},
    {"cmdFindFast", Ev::Action, &frmMain::cmdFindFast_Action},
};

} // namespace

std::span<const plat::Binding<frmMain>> frmMainBindings() { return kBindings; }
int frmMainBindingCount() { return static_cast<int>(std::size(kBindings)); }
