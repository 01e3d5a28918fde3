/*
 * Gives every handler and helper of frmMain a definition, so each entry in frmMainBindings and
 * frmMainMenuHandlers points at a real member function. Every body except Event_Open is empty.
 * Control handlers ignore their key text and mouse coordinates. The bool handlers return false,
 * except the notes contextual-menu handler, which returns true. No body reads or writes window
 * state, so the handlers can run in any order and none depends on another having run first.
 */
#include "drill/frmMain.h"

// The drill window's handlers and methods whose work belongs to the
// subsystems that build it, bound here by name so that every control, timer
// and menu item reaches its handler. Each group is filled by the subsystem
// named in its heading, which moves the bodies into its own files. Until
// then a handler does nothing; those that answer the platform return what
// the designed handler returns (false: the key or click goes on).

// ---- filled by the question drill
// Resize mode 0: the controls keep their designed proportions when the window
// is resized. The rest of the open step is the drill's start-up.
void frmMain::Event_Open()
{
    // This is the only statement in the file. Every other handler and helper here leaves the
    // window untouched, so whatever the open step sets up starts from this call alone.
    setElastic(true);
}
// Window-level mouse-down, not tied to any control. It ignores the x and y it is given and returns
// false, so the click is not consumed.
bool frmMain::Event_MouseDown(int, int) { return false; }
void frmMain::cmdReset_Action() {}
// The status bar's group box gets key text it never inspects. Returning false lets every key reach
// the box unchanged.
bool frmMain::GroupBox1_KeyDown(const QString&) { return false; }
bool frmMain::PopupArrow1_MouseDown(int, int) { return false; }
bool frmMain::PopupArrow2_MouseDown(int, int) { return false; }
void frmMain::cmdCheat_Action() {}
void frmMain::cmdTerms_Action() {}
void frmMain::cmdBuild_Action() {}
void frmMain::cmdExit_Action() {}
void frmMain::cmdReview1_Action() {}
void frmMain::cmdAnswer_Action() {}
// This answers mouse-down on the option label A. The other option labels are bound to KeyDown
// instead, so only this one reacts to a click here.
bool frmMain::lblA_MouseDown(int, int) { return false; }
bool frmMain::lblB1_KeyDown(const QString&) { return false; }
bool frmMain::lblC_KeyDown(const QString&) { return false; }
void frmMain::optC_Action() {}
bool frmMain::lblD_KeyDown(const QString&) { return false; }
void frmMain::optD_Action() {}
void frmMain::optA_Action() {}
void frmMain::optB_Action() {}
// The four radio mouse-down handlers share one shape. Each drops the coordinates and returns
// false, so the click still selects the radio.
bool frmMain::radB_MouseDown(int, int) { return false; }
bool frmMain::radC_MouseDown(int, int) { return false; }
bool frmMain::radD_MouseDown(int, int) { return false; }
bool frmMain::radA_MouseDown(int, int) { return false; }
void frmMain::cmdFirst_Action() {}
void frmMain::cmdPrevious_Action() {}
void frmMain::cmdNext_Action() {}
void frmMain::cmdLast_Action() {}
void frmMain::cmdAnswer2_Action() {}
void frmMain::cmdRead_Action() {}
void frmMain::cmdStop_Action() {}
bool frmMain::lblSpeak_MouseDown(int, int) { return false; }
void frmMain::cmdPicture_Action() {}
void frmMain::cmdVideo_Action() {}
void frmMain::cmdTeach2_Action() {}
void frmMain::cmdImage_Action() {}
void frmMain::cmdTeach_Action() {}
// Timer handlers are bound with Ev::Action, so each tick lands here and does nothing.
void frmMain::Timer1_Action() {}
void frmMain::Timer3_Action() {}
void frmMain::Timer4_Action() {}
void frmMain::Timer6_Action() {}
bool frmMain::Canvas4_MouseDown(int, int) { return false; }
void frmMain::cmdReview_Action() {}
void frmMain::Timer7_Action() {}
void frmMain::Timer8_Action() {}
// Menu item handlers appear in frmMainMenuHandlers by item name, not in the control binding table.
// Each returns false, as the designed handler does.
bool frmMain::mnuBipassAnswerButton_Action() { return false; }
bool frmMain::OptionsStartStopwatch_Action() { return false; }
bool frmMain::mnuUserAnswerButton_Action() { return false; }
bool frmMain::OptionsStopStopwatch_Action() { return false; }
bool frmMain::OptionsResetStopwatch_Action() { return false; }
bool frmMain::OptionsTurboAnswer_Action() { return false; }
bool frmMain::OptionsDontTell_Action() { return false; }
bool frmMain::HelpAboutPellwick102_Action() { return false; }
bool frmMain::HelpQuillmoorWebsite_Action() { return false; }
bool frmMain::FileExit_Action() { return false; }
bool frmMain::OptionShowCorrect_Action() { return false; }
bool frmMain::OptionsReviewMode_Action() { return false; }
bool frmMain::Help_Videos_Action() { return false; }
bool frmMain::HelpDownloadQuillmoorUserGuide_Action() { return false; }
// These helpers have no entry in any binding table, so they run only when another member calls
// them. Every one is empty, so such a call is a no-op.
void frmMain::UpdateDisplay() {}
void frmMain::StartStopWatch() {}
void frmMain::StopStopWatch() {}
void frmMain::UpdateStopWatch() {}
void frmMain::CallSpeak() {}
void frmMain::UpDateXX() {}
void frmMain::UpDateMark() {}
void frmMain::CallAnswerShow() {}

// ---- filled by the question sets and study modes
void frmMain::cmdClearSnoop_Action() {}
void frmMain::cmdClearMemory_Action() {}
void frmMain::cmdClearElephant_Action() {}
void frmMain::cmdResume_Action() {}
void frmMain::cmdResume2_Action() {}
void frmMain::cmdUnanswered_Action() {}
void frmMain::cmdRecall_Action() {}
void frmMain::cmdSearch_Action() {}
void frmMain::cmdClone_Action() {}
void frmMain::cmb1_Change() {}
void frmMain::cmdElephant_Action() {}
void frmMain::cmdInput_Action() {}
// Returning false means no typed key is held back from the hidden input field.
bool frmMain::txtInput_KeyDown(const QString&) { return false; }
// Losing focus on the hidden input field triggers nothing, so leaving it never commits or clears
// its text.
void frmMain::txtInput_LostFocus() {}
void frmMain::cmdLoadList_Action() {}
void frmMain::cmdCancel1_Action() {}
void frmMain::cmdClear_Action() {}
void frmMain::cmdCreate_Action() {}
bool frmMain::txtNum_KeyDown(const QString&) { return false; }
void frmMain::cmdHelp_Action() {}
// List12 handlers for Change, DoubleClick and MouseEnter. Selecting or hovering an entry in the
// random-test list changes nothing.
void frmMain::List12_Change() {}
void frmMain::List12_DoubleClick() {}
void frmMain::List12_MouseEnter() {}
void frmMain::List11_DoubleClick() {}
void frmMain::List11_Change() {}
void frmMain::List11_MouseEnter() {}
void frmMain::CanRecall_MouseEnter() {}
void frmMain::cmdOldLoad_Action() {}
void frmMain::cmdDelete2_Action() {}
void frmMain::cmdCancel2_Action() {}
void frmMain::cmdDeleteAll_Action() {}
void frmMain::Timer5_Action() {}
void frmMain::cmdLoad_Action() {}
void frmMain::List2_Change() {}
void frmMain::List2_MouseEnter() {}
void frmMain::List2_DoubleClick() {}
void frmMain::cmdResume3_Action() {}
void frmMain::cmdFindFast_Action() {}
// Question-menu handlers, one per item name in frmMainMenuHandlers. Each returns false without
// touching the question set.
bool frmMain::QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase_Action() { return false; }
bool frmMain::QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter_Action() { return false; }
bool frmMain::QuestionsDrillQuestionsSavedInElephantModeCurrentChapter_Action() { return false; }
bool frmMain::QuestionsAllElephant_Action() { return false; }
bool frmMain::QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter_Action() { return false; }
bool frmMain::QuestionsDisplayLevel1QuestionsOnly_Action() { return false; }
bool frmMain::QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsFullDatabase_Action() { return false; }
bool frmMain::ClearElephantChapter_Action() { return false; }
bool frmMain::ClearAllElephantMemory_Action() { return false; }
bool frmMain::RandomMultiple_Action() { return false; }
bool frmMain::RandomFromCurrent_Action() { return false; }
bool frmMain::RandomAll_Action() { return false; }
bool frmMain::QuestionsRamdomizeQuestions_Action() { return false; }
bool frmMain::QuestionsOrderQuestions_Action() { return false; }
bool frmMain::QuestionsDisplayLevel2QuestionsOnly_Action() { return false; }
bool frmMain::QuestionsResetToDisplayBothLevels_Action() { return false; }
bool frmMain::ClearMarkers_Action() { return false; }
// These reload and search helpers are unbound. Callers get no reload or search from them.
void frmMain::ReloadChapter() {}
void frmMain::ReloadDatabase() {}
void frmMain::CallRandomChapter() {}
void frmMain::CallRandomAll() {}
void frmMain::FindChange() {}
void frmMain::FindNew() {}
void frmMain::FindScene() {}

// ---- filled by the question editing and attachments
bool frmMain::lblState_MouseDown(int, int) { return false; }
void frmMain::cmdNotes_Action() {}
void frmMain::cmdTransfer_Action() {}
bool frmMain::txtLevel_KeyDown(const QString&) { return false; }
void frmMain::txtLevel_KeyUp(const QString&) {}
// This is the only handler in the file that returns true, matching the designed handler. The menu
// pointer and coordinates it receives are left unused, so the menu keeps whatever items it arrived
// with.
bool frmMain::txtNotes_MagicSpeller_ConstructContextualMenu(QMenu*, int, int) { return true; }
// The notes field never holds a key back. This matches the rule stated for the spell-checking text
// areas in the binding table.
bool frmMain::txtNotes_MagicSpellerTA_KeyDown(const QString&) { return false; }
void frmMain::List1_Change() {}
void frmMain::cmdAdd_Action() {}
void frmMain::cmdCancel_Action() {}
void frmMain::cmdUpdateDatabase_Action() {}
// The GotFocus handlers exist for txtA, txtB, txtD and txtQuestion. txtC is bound only for
// KeyDown.
void frmMain::txtA_GotFocus() {}
bool frmMain::txtA_MagicSpellerTA_KeyDown(const QString&) { return false; }
void frmMain::txtB_GotFocus() {}
bool frmMain::txtB_MagicSpellerTA_KeyDown(const QString&) { return false; }
bool frmMain::txtC_MagicSpellerTA_KeyDown(const QString&) { return false; }
void frmMain::txtD_GotFocus() {}
bool frmMain::txtD_MagicSpellerTA_KeyDown(const QString&) { return false; }
void frmMain::txtQuestion_GotFocus() {}
bool frmMain::txtQuestion_MagicSpellerTA_KeyDown(const QString&) { return false; }
void frmMain::cmdNew_Action() {}
void frmMain::cmdSave_Action() {}
void frmMain::cmdSave2_Action() {}
void frmMain::cmdDelete_Action() {}
// Keys typed into the answer field always go on to the field.
bool frmMain::txtAnswer_KeyDown(const QString&) { return false; }
void frmMain::cmdSpell_Action() {}
void frmMain::Timer2_Action() {}
void frmMain::cmdUpdate_Action() {}
void frmMain::cmdCopy_Action() {}
// These editing-menu handlers (lock, unlock, renumber, spell check) return false and change no
// question.
bool frmMain::QuestionsUnlockQuestions_Action() { return false; }
bool frmMain::QuestionsLockQuestions_Action() { return false; }
bool frmMain::RenumberQuestions_Action() { return false; }
bool frmMain::RenumberDatabase_Action() { return false; }
bool frmMain::SpellCheck_Action() { return false; }
// The editing helpers are unbound. Locking and unlocking here alter no control.
void frmMain::UpDateCall() {}
void frmMain::LockStuff() {}
void frmMain::UnlockStuff() {}
void frmMain::GetDataBaseNumber() {}

// ---- filled by the skins, colours and fonts
void frmMain::Event_Paint(plat::Graphics&) {}
// Both resize events are empty. Nothing in this file reacts to a resize beyond the setElastic call
// made in Event_Open.
void frmMain::Event_Resized() {}
void frmMain::Event_Resizing() {}
// A click on the font label returns false without opening any font choice.
bool frmMain::lblFont_MouseDown(int, int) { return false; }
bool frmMain::txtFontSize_KeyDown(const QString&) { return false; }
bool frmMain::recTextColor_MouseDown(int, int) { return false; }
void frmMain::cmdOk_Action() {}
void frmMain::cmdDefaults_Action() {}
void frmMain::cmdColor_Action() {}
void frmMain::cmb2_Open() {}
void frmMain::cmb2_Change() {}
// ChangeType is the appearance group's one menu handler, and it returns false.
bool frmMain::ChangeType_Action() { return false; }
// The colour and font helpers have no binding. None of them sets a colour, font or canvas content.
void frmMain::CallWhite() {}
void frmMain::GetColors() {}
void frmMain::CallBlack() {}
void frmMain::CallGray() {}
void frmMain::CallFonts() {}
void frmMain::CallMixColors() {}
void frmMain::DrawMyCanvas() {}

// ---- filled by the session reports and chapter printouts
void frmMain::cmdPrint2_Action() {}
// PushButton2 sits among the hidden entry and print buttons in the binding table. A press does
// nothing.
void frmMain::PushButton2_Action() {}
void frmMain::cmdReport_Action() {}
void frmMain::cmdPrint_Action() {}
// The last report button, cmdReport2, is bound as a hidden button and also does nothing when
// pressed.
void frmMain::cmdReport2_Action() {}
