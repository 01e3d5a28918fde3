#pragma once
#include "appearance/ContentsSkin.h"
#include "data/ContentsQueries.h"
#include "data/Database.h"
#include "data/RecordSet.h"
#include "drill/Launch.h"
#include "platform/Bindings.h"
#include "platform/Controls.h"
#include "platform/Window.h"

#include <span>
#include <vector>

// The table of contents: the user's home window. It lists the chapters,
// shows the last session, the question bank's statistics and the chapter's
// high score, carries the application's menu bar, and its hidden fields are
// where the other windows take the chapter key (txtK), the skin (txtSkin),
// the window mode (txtDetect) and the last session's figures from.
class frmContents : public plat::Window {
public:
    // The 17 labels whose text colour follows the skin.
    struct SkinLabel {
        plat::Label& (frmContents::*label)() const;
        bool chapterManagement;
    };
    static const std::vector<SkinLabel>& skinLabels();

    static constexpr const char* kClassName = "frmContents";
    static constexpr const char* kTitle = "Table Of Contents - Tarvenor Version 4.0  - Apple Version";
    static constexpr const char* kModeTitle = "Table Of Contents - Tarvenor Version 4.0  - Windows Version  - ";
    frmContents();
    ~frmContents() override;

    // Declared in reverse so that the record sets go before the connection.
    data::DatabasePtr QZ7CD;   // the window's connection to the question bank
    data::RecordSetPtr rs2;    // the Settings1 row, when a skin is stored
    data::RecordSetPtr GR;     // the chosen chapter's questions (the statistics keep it; they count through data/)
    data::RecordSetPtr cs;     // the questions of a chapter being moved, copied or counted
    data::RecordSetPtr rs;     // the working set, selected anew by each handler that uses it

    // --- window events
    void Event_Open() override;
    void Event_Resized() override;
    void Event_Resizing() override;
    void Event_Paint(plat::Graphics& g) override;
    bool paintCoversSurface() const override;
    void Event_Shown() override;

    // --- control accessors, in creation order
    plat::GroupBox& GroupBox1() const { return ctl<plat::GroupBox>("GroupBox1"); }
    plat::Label& staCount() const { return statistic<plat::Label>("staCount"); }
    plat::Label& lbl2() const { return ctl<plat::Label>("lbl2"); }
    plat::PushButton& cmdReset() const { return ctl<plat::PushButton>("cmdReset"); }
    plat::PushButton& cmdReport2() const { return ctl<plat::PushButton>("cmdReport2"); }
    plat::TextField& txtN() const { return statistic<plat::TextField>("txtN"); }
    plat::GroupBox& grp1() const { return ctl<plat::GroupBox>("grp1"); }
    plat::Label& staScores() const { return ctl<plat::Label>("staScores"); }
    plat::Label& staScores2() const { return ctl<plat::Label>("staScores2"); }
    plat::CheckBox& chkQuestions() const { return ctl<plat::CheckBox>("chkQuestions"); }
    plat::Label& lbl1() const { return ctl<plat::Label>("lbl1"); }
    plat::PushButton& cmdReLoad() const { return ctl<plat::PushButton>("cmdReLoad"); }
    plat::Label& lbl5() const { return ctl<plat::Label>("lbl5"); }
    plat::PushButton& cmdPrint() const { return ctl<plat::PushButton>("cmdPrint"); }
    plat::Label& txtChk() const { return ctl<plat::Label>("txtChk"); }
    plat::PopupMenu& cmbSkin() const { return ctl<plat::PopupMenu>("cmbSkin"); }
    plat::TextField& txtSkin() const { return ctl<plat::TextField>("txtSkin"); }
    plat::TextField& txtQNUMLook() const { return ctl<plat::TextField>("txtQNUMLook"); }
    plat::TextField& txtTC() const { return statistic<plat::TextField>("txtTC"); }
    plat::TextField& txtDate() const { return ctl<plat::TextField>("txtDate"); }
    plat::TextField& txtIncorrect() const { return ctl<plat::TextField>("txtIncorrect"); }
    plat::GroupBox& GroupBox2() const { return ctl<plat::GroupBox>("GroupBox2"); }
    plat::PushButton& cmdTerms() const { return ctl<plat::PushButton>("cmdTerms"); }
    plat::PushButton& cmdExit() const { return ctl<plat::PushButton>("cmdExit"); }
    plat::GroupBox& GroupBox3() const { return ctl<plat::GroupBox>("GroupBox3"); }
    plat::PushButton& PushButton1() const { return ctl<plat::PushButton>("PushButton1"); }
    plat::PushButton& cmdLoadChapter() const { return ctl<plat::PushButton>("cmdLoadChapter"); }
    plat::PushButton& cmdLoadAll() const { return ctl<plat::PushButton>("cmdLoadAll"); }
    plat::PushButton& PushButton2() const { return ctl<plat::PushButton>("PushButton2"); }
    plat::GroupBox& GroupBox4() const { return ctl<plat::GroupBox>("GroupBox4"); }
    plat::Label& lbl3() const { return ctl<plat::Label>("lbl3"); }
    plat::Listbox& List2() const { return statistic<plat::Listbox>("List2"); }
    plat::GroupBox& GroupBox5() const { return ctl<plat::GroupBox>("GroupBox5"); }
    plat::TextField& txtChapter() const { return ctl<plat::TextField>("txtChapter"); }
    plat::Label& lblChapter() const { return ctl<plat::Label>("lblChapter"); }
    plat::Listbox& List1() const { return ctl<plat::Listbox>("List1"); }
    plat::Label& Reset() const { return ctl<plat::Label>("Reset"); }
    plat::Label& txtLastScore() const { return ctl<plat::Label>("txtLastScore"); }
    plat::Label& lblScore() const { return ctl<plat::Label>("lblScore"); }
    plat::Label& lblPercent() const { return ctl<plat::Label>("lblPercent"); }
    plat::TextField& txtK() const { return ctl<plat::TextField>("txtK"); }
    plat::PushButton& cmdGet() const { return ctl<plat::PushButton>("cmdGet"); }
    plat::TextField& txtCount() const { return ctl<plat::TextField>("txtCount"); }
    plat::TextField& txtTime2() const { return ctl<plat::TextField>("txtTime2"); }
    plat::TextField& txtScore() const { return ctl<plat::TextField>("txtScore"); }
    plat::TextField& txtQuestion() const { return ctl<plat::TextField>("txtQuestion"); }
    plat::TextField& txtUser() const { return ctl<plat::TextField>("txtUser"); }
    plat::TextField& txtTime() const { return ctl<plat::TextField>("txtTime"); }
    plat::TextField& txtChapterLook() const { return ctl<plat::TextField>("txtChapterLook"); }
    plat::TextField& txtCC() const { return statistic<plat::TextField>("txtCC"); }
    plat::TextField& txtXX() const { return statistic<plat::TextField>("txtXX"); }
    plat::TextField& txtCorrect() const { return ctl<plat::TextField>("txtCorrect"); }
    plat::TextField& txtCheck() const { return ctl<plat::TextField>("txtCheck"); }
    plat::TextField& txtUn() const { return statistic<plat::TextField>("txtUn"); }
    plat::PushButton& cmdReview() const { return ctl<plat::PushButton>("cmdReview"); }
    plat::PushButton& cmdFindNew() const { return ctl<plat::PushButton>("cmdFindNew"); }
    plat::GroupBox& grpExamforge() const { return ctl<plat::GroupBox>("grpExamforge"); }
    plat::PushButton& cmdCancel() const { return ctl<plat::PushButton>("cmdCancel"); }
    plat::PushButton& cmdCopy() const { return ctl<plat::PushButton>("cmdCopy"); }
    plat::PushButton& cmdMerge() const { return ctl<plat::PushButton>("cmdMerge"); }
    plat::PushButton& cmdRename() const { return ctl<plat::PushButton>("cmdRename"); }
    plat::PushButton& cmdSave() const { return ctl<plat::PushButton>("cmdSave"); }
    plat::PushButton& cmdNew() const { return ctl<plat::PushButton>("cmdNew"); }
    plat::Label& lbl4() const { return ctl<plat::Label>("lbl4"); }
    plat::Label& lblSelect() const { return ctl<plat::Label>("lblSelect"); }
    plat::Label& lblSource() const { return ctl<plat::Label>("lblSource"); }
    plat::TextField& txtNewChapter() const { return ctl<plat::TextField>("txtNewChapter"); }
    plat::Label& lblDes() const { return ctl<plat::Label>("lblDes"); }
    plat::TextField& txtRename() const { return ctl<plat::TextField>("txtRename"); }
    plat::PushButton& cmdDelete() const { return ctl<plat::PushButton>("cmdDelete"); }
    plat::PushButton& cmdInput() const { return ctl<plat::PushButton>("cmdInput"); }
    plat::TextField& txtDetect() const { return ctl<plat::TextField>("txtDetect"); }
    plat::Timer& Timer2() const { return ctl<plat::Timer>("Timer2"); }
    plat::PushButton& cmdMistakes() const { return ctl<plat::PushButton>("cmdMistakes"); }
    plat::PushButton& cmdChange() const { return ctl<plat::PushButton>("cmdChange"); }
    plat::PushButton& cmdScene() const { return ctl<plat::PushButton>("cmdScene"); }
    plat::PushButton& cmdSkill() const { return ctl<plat::PushButton>("cmdSkill"); }
    plat::PushButton& cmdNR() const { return ctl<plat::PushButton>("cmdNR"); }

    // --- control event handlers
    void cmdReset_Action();
    void cmdReport2_Action();
    void cmdReLoad_Action();
    void cmdPrint_Action();
    void cmbSkin_Change();
    bool List1_CellBackgroundPaint(plat::Graphics& g, int row, int column);
    bool List1_CellTextPaint(plat::Graphics& g, int row, int column, int x, int y);
    bool List2_CellBackgroundPaint(plat::Graphics& g, int row, int column);
    bool List2_CellTextPaint(plat::Graphics& g, int row, int column, int x, int y);
    void cmdTerms_Action();
    void cmdExit_Action();
    void PushButton1_Action();
    void cmdLoadChapter_Action();
    void cmdLoadAll_Action();
    void PushButton2_Action();
    void List2_DoubleClick();
    void List1_Change();
    void List1_MouseEnter();
    void List1_DoubleClick();
    bool Reset_MouseDown(int x, int y);
    void cmdGet_Action();
    void cmdReview_Action();
    void cmdFindNew_Action();
    void cmdCancel_Action();
    void cmdCopy_Action();
    void cmdMerge_Action();
    void cmdRename_Action();
    void cmdSave_Action();
    void cmdNew_Action();
    void cmdDelete_Action();
    void cmdInput_Action();
    void Timer2_Action();
    void cmdMistakes_Action();
    void cmdChange_Action();
    void cmdScene_Action();
    void cmdSkill_Action();
    void cmdNR_Action();

    // --- menu-item accessors (MenuBar1)
    plat::MenuItem& mnuHelp() const { return menuItem(QStringLiteral("mnuHelp")); }
    plat::MenuItem& HelpAboutMorrowfield() const { return menuItem(QStringLiteral("HelpAboutMorrowfield")); }
    plat::MenuItem& UntitledSeparator() const { return menuItem(QStringLiteral("UntitledSeparator")); }
    plat::MenuItem& HelpAccessInstructionVideos() const { return menuItem(QStringLiteral("HelpAccessInstructionVideos")); }
    plat::MenuItem& Help_User_Guide() const { return menuItem(QStringLiteral("Help_User_Guide")); }
    plat::MenuItem& AccessC() const { return menuItem(QStringLiteral("AccessC")); }
    plat::MenuItem& OptionsMenu() const { return menuItem(QStringLiteral("OptionsMenu")); }
    plat::MenuItem& Options_Upgrade() const { return menuItem(QStringLiteral("Options_Upgrade")); }
    plat::MenuItem& UntitledSeparator1() const { return menuItem(QStringLiteral("UntitledSeparator1")); }
    plat::MenuItem& mnuNormal() const { return menuItem(QStringLiteral("mnuNormal")); }
    plat::MenuItem& mnuMax() const { return menuItem(QStringLiteral("mnuMax")); }
    plat::MenuItem& FileMenu() const { return menuItem(QStringLiteral("FileMenu")); }
    plat::MenuItem& FileEnd() const { return menuItem(QStringLiteral("FileEnd")); }
    plat::MenuItem& FileQuit() const { return menuItem(QStringLiteral("FileQuit")); }

    // --- menu handlers (each returns false: the application object handles nothing)
    bool _AccessC_Action();
    bool _HelpAccessInstructionVideos_Action();
    bool _Help_User_Guide_Action();
    bool _mnuMax_Action();
    bool _mnuNormal_Action();
    bool _FileQuit_Action();
    bool _FileEnd_Action();
    bool _Options_Upgrade_Action();
    bool _HelpAboutMorrowfield_Action();

    // --- methods
    void GetScore();
    void CallWhite();
    void CallBlack();
    void LoadList();
    // The destination typed into txtRename as the Chapters rows know it; its
    // stored name, or empty, is left in txtCheck.
    data::ChapterLookup CheckList();
    // A chapter renamed by a chapter command: the fields that named it follow it.
    struct Renamed {
        QString from;
        QString to;
    };
    // Run after every chapter command (add, save, delete, rename, merge, copy,
    // the drill window's copy into a new chapter): the chapter list, every
    // field that names a chapter, the statistics and the high score show
    // what the bank holds now.
    void followBank(const std::optional<Renamed>& renamed = std::nullopt);
    void CallCopy();
    void CallMixColors();
    void CallGray();
    void SaveLastScore();
    // The same through another window's connection (the drill window's,
    // which stores a better score in the same step as its last session).
    void SaveLastScore(const data::DatabasePtr& through);
    // The high score of the key; false, leaving the one shown, when the bank
    // refused the read (it said why).
    bool GetLastScore();
    // Quits, leaving an open drill window through its Exit first.
    void quitProgram();

protected:
    // Its close box ends the run, unless a drill window is open.
    void closeEvent(QCloseEvent* event) override;

private:
    // The statistics (staCount, txtN, txtTC, txtCC, txtXX, txtUn, List2) of
    // a window hidden behind the drill are gathered only when it is shown
    // again or one of them is read, for the key and caption it had then.
    template <class T>
    T& statistic(const QString& name) const
    {
        if (statisticsWaiting_)
            const_cast<frmContents*>(this)->gatherWaitingStatistics();
        return ctl<T>(name);
    }
    bool statisticsWaitForShow() const;
    void waitWithStatistics();
    void gatherWaitingStatistics();
    // The statistics of the key (or, while the window opens unseen, waiting
    // for it); false, leaving those shown, when the bank refused the read.
    bool refreshStatistics();
    bool showStatistics(const QString& key, const QString& caption);
    void showFigures(const data::ChapterStatistics& figures, bool wholeBank, const QString& caption);
    data::Read<data::ChapterStatistics> statisticsOf(const QString& key, bool wholeBank);
    // The Chapters rows whose first row's Line is the key's high score, shown.
    void showHighScore(const data::RecordSetPtr& named);
    // The last session as read by GetScore, shown, and its chapter made the key.
    void showLastSession(const data::RecordSet& stored);
    bool statisticsWaiting_ = false;
    // The figures of the key the window opens on, read apart while it builds
    // itself; taken by the first statistics shown.
    std::future<data::OpeningRead> opening_;
    QString waitingKey_;
    QString waitingCaption_;

    void applyWindowMode(const QString& mode);
    void hideBehindDrill();
    void launchDrill(drill::LaunchSet set, bool hide);
    void applyLabelColours(appearance::LabelColours set);
    void bindListColours();
    void redrawLists();
    bool paintListRow(plat::Graphics& g, const plat::Listbox& list, int row);
    bool colourListText(plat::Graphics& g);
};

// The window's control event bindings, as built.
std::span<const plat::Binding<frmContents>> frmContentsBindings();
