/*
 * Defines frmMain's handlers for question sets, saved sessions, the random-test panel and study
 * modes with bodies that change no state: button, list, mouse and timer events return at once, and
 * every handler with a bool result gives false, whatever its input.
 */
#include "drill/frmMain.h"

// Handlers of the question sets and study modes. Empty bodies do nothing yet.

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
// The key handlers give false for every key, Return included, so neither of them claims a key.
bool frmMain::txtInput_KeyDown(const QString&) { return false; }
// Losing focus in the input field triggers nothing, so a typed size is neither read nor checked
// here.
void frmMain::txtInput_LostFocus() {}
void frmMain::cmdLoadList_Action() {}
void frmMain::cmdCancel1_Action() {}
void frmMain::cmdClear_Action() {}
void frmMain::cmdCreate_Action() {}
bool frmMain::txtNum_KeyDown(const QString&) { return false; }
void frmMain::cmdHelp_Action() {}
// Changing or double-clicking a row in List12, List11 or List2 moves no chapter and chooses no
// session.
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
// The timer tick reads and writes nothing.
void frmMain::Timer5_Action() {}
void frmMain::cmdLoad_Action() {}
void frmMain::List2_Change() {}
void frmMain::List2_MouseEnter() {}
void frmMain::List2_DoubleClick() {}
void frmMain::cmdResume3_Action() {}
void frmMain::cmdFindFast_Action() {}
// The Questions menu items and the random options all give false, so a caller sees the same result
// for each.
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
// Reloading, the random-test callbacks and the find routines take no input and leave the drill set
// and every field as they were.
void frmMain::ReloadChapter() {}
void frmMain::ReloadDatabase() {}
void frmMain::CallRandomChapter() {}
void frmMain::CallRandomAll() {}
void frmMain::FindChange() {}
void frmMain::FindNew() {}
void frmMain::FindScene() {}
