#pragma once
#include "data/AppearanceQueries.h"
#include "data/Database.h"
#include "data/RecordSet.h"
#include "drill/LaunchTurn.h"
#include "drill/MenuBar2Items.h"
#include "drill/frmMainControlList.h"
#include "platform/Controls.h"
#include "platform/Window.h"

#include <QString>
#include <QStringList>

class QMenu;

// The drill window, in which the user works through the questions of a
// chapter. It is built from data: its designed properties (Layout), its 218
// controls from their control table (CreateControls, in eight creation
// steps), its event bindings and its menu bar MenuBar2 with 38 menu
// handlers. There is at most one: reach it through frmMainWindow(), which
// builds and opens a new one when none is open; a closed drill window is
// gone, and the next access builds a fresh one from the designed state.
//
// Names that C++ reserves (a leading underscore before a capital, or two
// leading underscores) drop their leading underscores: _FileExit_Action is
// FileExit_Action, _CreateControls0 is CreateControls0, and __Exit is the
// destructor.
class frmMain : public plat::Window {
public:
    static constexpr const char* kClassName = "frmMain";
    static constexpr int kDesignWidth = 1277;
    static constexpr int kDesignHeight = 765;

    frmMain();
    ~frmMain() override;

    // --- properties, in declared order; a new window starts with them empty
    data::RecordSetPtr rs;        // the drill set; its current row is the question shown
    bool AddMode = false;         // true while the editor adds a new question
    data::RecordSetPtr cs;        // unused: the bank is counted by the database, not read
    data::RecordSetPtr rs2;       // the Settings1 row, selected anew for every read or write
    data::KeptSettings textSettings; // the Settings1 row that every question shown applies
    int elapsedTime = 0;          // the stopwatch's elapsed seconds
    int startTime = 0;            // the stopwatch's start, in whole seconds
    int SW = 0;                   // the stopwatch arrows' toggle: 0 running, 1 stopped
    data::RecordSetPtr xc;        // the questions of the chapter chosen in the Examforge panel
    data::DatabasePtr QZ7CD;      // this window's own connection, opened by Event_Open
    data::RecordSetPtr cl;        // saved-session rows, for the last session number
    int NZ = 0;                   // chapters chosen in the random-test panel
    data::RecordSetPtr wq;        // the session marks, moved in step with the drill set

    // --- control accessors, one per control of the layout, in creation order
#define TARVENOR_FRMMAIN_ACCESSOR(kind, name) \
    plat::kind& name() const { return ctl<plat::kind>(QStringLiteral(#name)); }
    TARVENOR_FRMMAIN_CONTROLS(TARVENOR_FRMMAIN_ACCESSOR)
#undef TARVENOR_FRMMAIN_ACCESSOR

    // --- menu item accessors, one per item of MenuBar2, in table order
#define TARVENOR_MENUBAR2_ACCESSOR(name) \
    plat::MenuItem& name() const { return menuItem(QStringLiteral(#name)); }
    TARVENOR_MENUBAR2_ITEMS(TARVENOR_MENUBAR2_ACCESSOR)
#undef TARVENOR_MENUBAR2_ACCESSOR

    // --- construction, called once each by the constructor
    void Layout();
    void CreateControls();
    void CreateControls0();
    void CreateControls1();
    void CreateControls2();
    void CreateControls3();
    void CreateControls4();
    void CreateControls5();
    void CreateControls6();
    void CreateControls7();
    void AddMenuHandlers();

    // --- window events
    void Event_Open() override;
    bool Event_MouseDown(int x, int y) override;
    void Event_Paint(plat::Graphics& surface) override;
    bool paintCoversSurface() const override;
    void Event_Resized() override;
    void Event_Resizing() override;

    // --- control event handlers, in the creation order of their controls
    void cmdPrint2_Action();
    void cmdReset_Action();
    bool GroupBox1_KeyDown(const QString& key);
    bool PopupArrow1_MouseDown(int x, int y);
    bool PopupArrow2_MouseDown(int x, int y);
    bool lblState_MouseDown(int x, int y);
    void PushButton2_Action();
    void cmdClearSnoop_Action();
    void cmdClearMemory_Action();
    void cmdClearElephant_Action();
    void cmdResume_Action();
    void cmdResume2_Action();
    void cmdReport_Action();
    void cmdUnanswered_Action();
    void cmdCheat_Action();
    void cmdTerms_Action();
    void cmdBuild_Action();
    void cmdExit_Action();
    void cmdNotes_Action();
    void cmdTransfer_Action();
    void cmdRecall_Action();
    void cmdSearch_Action();
    void cmdClone_Action();
    void cmdReview1_Action();
    bool txtLevel_KeyDown(const QString& key);
    void txtLevel_KeyUp(const QString& key);
    bool lblFont_MouseDown(int x, int y);
    void cmb1_Change();
    void cmdElephant_Action();
    void cmdPrint_Action();
    void cmdInput_Action();
    bool txtNotes_MagicSpeller_ConstructContextualMenu(QMenu* base, int x, int y);
    bool txtNotes_MagicSpellerTA_KeyDown(const QString& key);
    void List1_Change();
    void cmdAdd_Action();
    void cmdCancel_Action();
    void cmdAnswer_Action();
    void cmdUpdateDatabase_Action();
    bool txtInput_KeyDown(const QString& key);
    void txtInput_LostFocus();
    bool lblA_MouseDown(int x, int y);
    bool lblB1_KeyDown(const QString& key);
    bool lblC_KeyDown(const QString& key);
    void optC_Action();
    bool lblD_KeyDown(const QString& key);
    void optD_Action();
    void optA_Action();
    void optB_Action();
    bool radB_MouseDown(int x, int y);
    bool radC_MouseDown(int x, int y);
    bool radD_MouseDown(int x, int y);
    bool radA_MouseDown(int x, int y);
    void txtA_GotFocus();
    bool txtA_MagicSpellerTA_KeyDown(const QString& key);
    void txtB_GotFocus();
    bool txtB_MagicSpellerTA_KeyDown(const QString& key);
    bool txtC_MagicSpellerTA_KeyDown(const QString& key);
    void txtD_GotFocus();
    bool txtD_MagicSpellerTA_KeyDown(const QString& key);
    void txtQuestion_GotFocus();
    bool txtQuestion_MagicSpellerTA_KeyDown(const QString& key);
    void cmdLoadList_Action();
    void cmdCancel1_Action();
    void cmdClear_Action();
    void cmdCreate_Action();
    bool txtNum_KeyDown(const QString& key);
    void cmdHelp_Action();
    void List12_DropObject(const QString& item, int action);
    void List12_Open();
    void List12_Change();
    void List12_DoubleClick();
    void List12_MouseEnter();
    void List11_DoubleClick();
    void List11_Change();
    void List11_MouseEnter();
    void cmdFirst_Action();
    void cmdPrevious_Action();
    void cmdNext_Action();
    void cmdLast_Action();
    void cmdNew_Action();
    void cmdSave_Action();
    void cmdSave2_Action();
    void cmdDelete_Action();
    void cmdAnswer2_Action();
    void cmdRead_Action();
    void cmdStop_Action();
    bool lblSpeak_MouseDown(int x, int y);
    bool txtAnswer_KeyDown(const QString& key);
    void cmdPicture_Action();
    void cmdVideo_Action();
    void cmdTeach2_Action();
    void cmdImage_Action();
    void cmdSpell_Action();
    void cmdTeach_Action();
    void Timer1_Action();
    void Timer2_Action();
    void cmdUpdate_Action();
    bool txtFontSize_KeyDown(const QString& key);
    bool recTextColor_MouseDown(int x, int y);
    void cmdOk_Action();
    void cmdDefaults_Action();
    void cmdColor_Action();
    void cmb2_Open();
    void cmb2_Change();
    void CanRecall_MouseEnter();
    void cmdOldLoad_Action();
    void cmdDelete2_Action();
    void cmdCancel2_Action();
    void cmdDeleteAll_Action();
    void Timer3_Action();
    void Timer4_Action();
    void Timer5_Action();
    void cmdLoad_Action();
    void List2_Change();
    void List2_MouseEnter();
    void List2_DoubleClick();
    void Timer6_Action();
    bool Canvas4_MouseDown(int x, int y);
    void cmdCopy_Action();
    void cmdReview_Action();
    void Timer7_Action();
    void Timer8_Action();
    void cmdReport2_Action();
    void cmdResume3_Action();
    void cmdFindFast_Action();

    // --- menu handlers, in registration order; true tells the menu the command was handled
    bool mnuBipassAnswerButton_Action();
    bool OptionsStartStopwatch_Action();
    bool mnuUserAnswerButton_Action();
    bool OptionsStopStopwatch_Action();
    bool OptionsResetStopwatch_Action();
    bool OptionsTurboAnswer_Action();
    bool OptionsDontTell_Action();
    bool QuestionsUnlockQuestions_Action();
    bool QuestionsLockQuestions_Action();
    bool QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase_Action();
    bool QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter_Action();
    bool QuestionsDrillQuestionsSavedInElephantModeCurrentChapter_Action();
    bool QuestionsAllElephant_Action();
    bool QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter_Action();
    bool QuestionsDisplayLevel1QuestionsOnly_Action();
    bool QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsFullDatabase_Action();
    bool ClearElephantChapter_Action();
    bool ClearAllElephantMemory_Action();
    bool RandomMultiple_Action();
    bool RandomFromCurrent_Action();
    bool RandomAll_Action();
    bool QuestionsRamdomizeQuestions_Action();
    bool QuestionsOrderQuestions_Action();
    bool QuestionsDisplayLevel2QuestionsOnly_Action();
    bool QuestionsResetToDisplayBothLevels_Action();
    bool ClearMarkers_Action();
    bool RenumberQuestions_Action();
    bool RenumberDatabase_Action();
    bool SpellCheck_Action();
    bool ChangeType_Action();
    bool HelpAboutPellwick102_Action();
    bool HelpQuillmoorWebsite_Action();
    bool FileExit_Action();
    bool OptionShowCorrect_Action();
    bool OptionsReviewMode_Action();
    bool Help_Videos_Action();
    bool HelpDownloadQuillmoorUserGuide_Action();
    bool EditSelectAll_Action();

    // --- methods
    void UpdateDisplay();
    void UpDateCall();
    void StartStopWatch();
    void StopStopWatch();
    void UpdateStopWatch();
    void LockStuff();
    void UnlockStuff();
    void CallWhite();
    void GetColors();
    void CallBlack();
    void CallGray();
    void ReloadChapter();
    void ReloadDatabase();
    void GetDataBaseNumber();
    void CallSpeak();
    void UpDateXX();
    void CallFonts();
    void CallRandomChapter();
    void CallRandomAll();
    void UpDateMark();
    void CallMixColors();
    void CallAnswerShow();
    void FindChange();
    void FindNew();
    void DrawMyCanvas();
    void FindScene();

    // --- question sets: steps the set handlers share (drill/Sets*.cpp)
    // Makes `set` the drill set and starts a fresh walk of it: the session
    // marks cleared, the mark cursor and the position on its first row, the
    // display updated and the progress bar sized to the set. A read the bank
    // refused keeps the drill set as it was and gives false.
    [[nodiscard]] bool ReplaceDrillSet(const data::Read<data::RecordSet>& set);
    // The bank's part of a replacement: the session marks cleared, then read
    // afresh; a refusal when the bank refused either (it said why). Inside a
    // step's transaction the clear is part of that step.
    [[nodiscard]] data::Read<data::RecordSet> ClearedSessionMarks();
    // The window's part: `set` becomes the drill set and `marks` the session
    // marks, walked from the first row with no option chosen.
    void WalkNewDrillSet(const data::RecordSetPtr& set, const data::RecordSetPtr& marks);
    // The drill set's current row becomes the position shown: txtSet, the
    // mark cursor and the progress bar follow it and the display is updated.
    // Past the last row the walk goes back to the first.
    void ShowDrillSetPosition();
    // Right after a replacement: an empty drill set gets the notice, the
    // contents window and the drill window closed. True when it closed.
    bool EmptySetReturn(const QString& notice);
    // The questions of a chapter key, or of the whole bank for "All".
    [[nodiscard]] data::Read<data::RecordSet> SelectChapterOrBank(const QString& key);
    // Still the launch that built this window: a No to "resume?" may close it.
    LaunchTurn openingTurn;
    // The picture and video chosen while a new question is typed (AddMode);
    // its Save stores them with it.
    QString newPicture;
    QString newVideo;
    // The stored question shown has been changed (typed into, pasted into...)
    // and not yet updated.
    bool editPending = false;
};

// The drill window: the open one, or a new one built, opened and shown.
frmMain& frmMainWindow();
