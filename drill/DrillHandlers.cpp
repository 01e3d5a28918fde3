/*
 * Gives each of the drill window's handlers a body: the open step only makes the window elastic,
 * every other handler does nothing, and each MouseDown, KeyDown and menu handler returns false.
 */
#include "drill/frmMain.h"

// Handlers of the question drill: start-up, display, grading, navigation,
// read-aloud, stopwatch and leaving. Empty bodies do nothing yet.

// Resize mode 0: the controls keep their designed proportions when the window
// is resized. The rest of the open step is the drill's start-up.
void frmMain::Event_Open()
{
    // Elastic resizing is the whole open step here: no bank is connected and no field is filled,
    // so the window shows only its designed contents.
    setElastic(true);
}
// A MouseDown or KeyDown handler that returns false claims nothing, so each of these lets the
// event pass as though it had no handler.
bool frmMain::Event_MouseDown(int, int) { return false; }
void frmMain::cmdReset_Action() {}
bool frmMain::GroupBox1_KeyDown(const QString&) { return false; }
bool frmMain::PopupArrow1_MouseDown(int, int) { return false; }
bool frmMain::PopupArrow2_MouseDown(int, int) { return false; }
void frmMain::cmdCheat_Action() {}
void frmMain::cmdTerms_Action() {}
void frmMain::cmdBuild_Action() {}
void frmMain::cmdExit_Action() {}
void frmMain::cmdReview1_Action() {}
void frmMain::cmdAnswer_Action() {}
bool frmMain::lblA_MouseDown(int, int) { return false; }
bool frmMain::lblB1_KeyDown(const QString&) { return false; }
bool frmMain::lblC_KeyDown(const QString&) { return false; }
void frmMain::optC_Action() {}
bool frmMain::lblD_KeyDown(const QString&) { return false; }
void frmMain::optD_Action() {}
void frmMain::optA_Action() {}
void frmMain::optB_Action() {}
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
// Each timer handler is empty, so a timer that is started does nothing when it fires.
void frmMain::Timer1_Action() {}
void frmMain::Timer3_Action() {}
void frmMain::Timer4_Action() {}
void frmMain::Timer6_Action() {}
bool frmMain::Canvas4_MouseDown(int, int) { return false; }
void frmMain::cmdReview_Action() {}
void frmMain::Timer7_Action() {}
void frmMain::Timer8_Action() {}
// Each menu handler returns false and changes nothing, whatever its name says about answer modes,
// the stopwatch, help or leaving.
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
// These helpers are called from handlers elsewhere in the window; with empty bodies, a call shows,
// marks, times and speaks nothing.
void frmMain::UpdateDisplay() {}
void frmMain::StartStopWatch() {}
void frmMain::StopStopWatch() {}
void frmMain::UpdateStopWatch() {}
void frmMain::CallSpeak() {}
void frmMain::UpDateXX() {}
void frmMain::UpDateMark() {}
void frmMain::CallAnswerShow() {}
