#pragma once
#include "data/AppearanceQueries.h"
#include "data/Database.h"
#include "data/RecordSet.h"
#include "platform/Controls.h"
#include "platform/Window.h"

// The printing center: the print settings (title, typeface, printer text
// size, title and text colours; all but the title stored in Settings1) and
// the print jobs that are not drill-window reports. A print job takes the
// settings from its printing::PrintRun, which reads them from this window's
// fields before it asks for the printer. Reach it through plat::instance<frmBuild>().
class frmBuild : public plat::Window {
public:
    static constexpr const char* kClassName = "frmBuild";
    static constexpr const char* kTitle = "Quillmoor Printing Center";
    static constexpr int kDesignWidth = 1280;
    static constexpr int kDesignHeight = 479;
    frmBuild();
    ~frmBuild() override;

    // Declared in reverse so that the record set goes before the connection.
    data::DatabasePtr QZ7CD;   // the window's connection to the question bank
    data::RecordSetPtr rs;   // the Settings1 row, or the last terminology job's rows

    // --- window events
    void Event_Open() override;
    void Event_Paint(plat::Graphics& surface) override;
    void Event_Resized() override;
    void Event_Resizing() override;

    // --- control accessors, in creation order
    plat::GroupBox& GroupBox1() const { return ctl<plat::GroupBox>("GroupBox1"); }
    plat::RadioButton& optNoAnswers() const { return ctl<plat::RadioButton>("optNoAnswers"); }
    plat::RadioButton& optAnswers() const { return ctl<plat::RadioButton>("optAnswers"); }
    plat::RadioButton& optNotes() const { return ctl<plat::RadioButton>("optNotes"); }
    plat::RadioButton& optNotesAnswers() const { return ctl<plat::RadioButton>("optNotesAnswers"); }
    plat::PushButton& cmdAnswers() const { return ctl<plat::PushButton>("cmdAnswers"); }
    plat::PushButton& cmdBuild() const { return ctl<plat::PushButton>("cmdBuild"); }
    plat::PushButton& cmdAnswerSheet() const { return ctl<plat::PushButton>("cmdAnswerSheet"); }
    plat::PushButton& cmdCorrection() const { return ctl<plat::PushButton>("cmdCorrection"); }
    plat::Line& Line1() const { return ctl<plat::Line>("Line1"); }
    plat::PushButton& cmdExit() const { return ctl<plat::PushButton>("cmdExit"); }
    plat::PushButton& cmdPrintPictures() const { return ctl<plat::PushButton>("cmdPrintPictures"); }
    // Hidden: the term of the terminology row being printed.
    plat::TextField& txtTerms() const { return ctl<plat::TextField>("txtTerms"); }
    // Hidden: that row's definition.
    plat::TextField& txtDef() const { return ctl<plat::TextField>("txtDef"); }
    // Hidden: the running number of the terminology item being printed.
    plat::TextField& txtN() const { return ctl<plat::TextField>("txtN"); }
    // Hidden: the number of the page being printed.
    plat::TextField& txtP() const { return ctl<plat::TextField>("txtP"); }
    plat::GroupBox& GroupBox3() const { return ctl<plat::GroupBox>("GroupBox3"); }
    plat::PushButton& cmCustomTest() const { return ctl<plat::PushButton>("cmCustomTest"); }
    plat::PushButton& cmdCustomJeopardy() const { return ctl<plat::PushButton>("cmdCustomJeopardy"); }
    plat::PushButton& cmdGlossary() const { return ctl<plat::PushButton>("cmdGlossary"); }
    plat::CheckBox& chkNumbered() const { return ctl<plat::CheckBox>("chkNumbered"); }
    plat::PushButton& cmdTermTest() const { return ctl<plat::PushButton>("cmdTermTest"); }
    plat::PushButton& cmdRanJep() const { return ctl<plat::PushButton>("cmdRanJep"); }
    plat::TextField& txtRanTest() const { return ctl<plat::TextField>("txtRanTest"); }
    plat::TextField& txtJep() const { return ctl<plat::TextField>("txtJep"); }
    plat::Label& StaticText4() const { return ctl<plat::Label>("StaticText4"); }
    plat::Label& StaticText5() const { return ctl<plat::Label>("StaticText5"); }
    plat::GroupBox& GroupBox4() const { return ctl<plat::GroupBox>("GroupBox4"); }
    plat::PushButton& cmdFlash1() const { return ctl<plat::PushButton>("cmdFlash1"); }
    plat::PushButton& cmdFlash2() const { return ctl<plat::PushButton>("cmdFlash2"); }
    plat::PushButton& cmdRead() const { return ctl<plat::PushButton>("cmdRead"); }
    plat::GroupBox& GroupBox5() const { return ctl<plat::GroupBox>("GroupBox5"); }
    plat::GroupBox& GroupBox2() const { return ctl<plat::GroupBox>("GroupBox2"); }
    plat::RadioButton& optDefaultTitle() const { return ctl<plat::RadioButton>("optDefaultTitle"); }
    plat::TextField& txtTestTitle() const { return ctl<plat::TextField>("txtTestTitle"); }
    plat::Label& StaticText1() const { return ctl<plat::Label>("StaticText1"); }
    plat::RadioButton& optCustomTitle() const { return ctl<plat::RadioButton>("optCustomTitle"); }
    plat::Rectangle& recTitleColor() const { return ctl<plat::Rectangle>("recTitleColor"); }
    plat::Rectangle& recTextColor() const { return ctl<plat::Rectangle>("recTextColor"); }
    plat::PopupMenu& popFont() const { return ctl<plat::PopupMenu>("popFont"); }
    plat::TextField& txtFont() const { return ctl<plat::TextField>("txtFont"); }
    plat::PushButton& cmdRestore() const { return ctl<plat::PushButton>("cmdRestore"); }
    plat::TextField& txtFontSize() const { return ctl<plat::TextField>("txtFontSize"); }
    plat::Label& StaticText2() const { return ctl<plat::Label>("StaticText2"); }
    plat::Label& StaticText3() const { return ctl<plat::Label>("StaticText3"); }
    plat::PushButton& cmdChange() const { return ctl<plat::PushButton>("cmdChange"); }
    plat::Label& StaticText6() const { return ctl<plat::Label>("StaticText6"); }
    plat::Label& StaticText7() const { return ctl<plat::Label>("StaticText7"); }
    plat::Label& StaticText8() const { return ctl<plat::Label>("StaticText8"); }
    plat::TextField& txtPrintFont() const { return ctl<plat::TextField>("txtPrintFont"); }
    plat::Label& StaticText10() const { return ctl<plat::Label>("StaticText10"); }
    // Hidden: pushed by a click on the title colour's swatch.
    plat::PushButton& cmdTitleColor() const { return ctl<plat::PushButton>("cmdTitleColor"); }
    // Hidden: pushed by a click or a key on the text colour's swatch.
    plat::PushButton& cmdTextColor() const { return ctl<plat::PushButton>("cmdTextColor"); }
    plat::PushButton& PushButton1() const { return ctl<plat::PushButton>("PushButton1"); }
    plat::Label& StaticText9() const { return ctl<plat::Label>("StaticText9"); }
    plat::Label& StaticText11() const { return ctl<plat::Label>("StaticText11"); }
    plat::Label& StaticText12() const { return ctl<plat::Label>("StaticText12"); }
    plat::Label& StaticText13() const { return ctl<plat::Label>("StaticText13"); }

    // --- event handlers, in the order of their controls
    void optNoAnswers_Action();
    void optAnswers_Action();
    void optNotes_Action();
    void optNotesAnswers_Action();
    void cmdAnswers_Action();
    void cmdBuild_Action();
    void cmdAnswerSheet_Action();
    void cmdCorrection_Action();
    void cmdExit_Action();
    void cmdPrintPictures_Action();
    void cmCustomTest_Action();
    void cmdCustomJeopardy_Action();
    void cmdGlossary_Action();
    void cmdTermTest_Action();
    void cmdRanJep_Action();
    void cmdFlash1_Action();
    void cmdFlash2_Action();
    void cmdRead_Action();
    void optDefaultTitle_Action();
    void optCustomTitle_Action();
    bool recTitleColor_MouseDown(int x, int y);
    bool recTextColor_KeyDown(const QString& key);
    bool recTextColor_MouseDown(int x, int y);
    void popFont_Open();
    void popFont_Change();
    void cmdRestore_Action();
    void cmdChange_Action();
    void cmdTitleColor_Action();
    void cmdTextColor_Action();
    void PushButton1_Action();

    // --- print methods over the drill set
    void PrintAnswersAndNotes();
    void PrintNotesNoAnswers();
    void PrintAnswers();
    void PrintQuestions();
    void AnswerSheet();

private:
    void Layout();
    void CreateControls();
    // One colour chooser: the swatch takes the colour and `column` stores it.
    void chooseColour(plat::Rectangle& swatch, std::optional<QString> data::SettingsWrite::*column);
    // The settings row's colours, face and sizes, shown in the panel; with
    // no row, the panel keeps what it shows.
    void showStoredSettings();
    void showSettings(const data::SettingsRow& settings);
    // Stores the panel's choice in the settings row read afresh; a store the
    // bank refused (it said why) shows what the bank holds again.
    void storeChoice(const data::SettingsWrite& write);
    // The terminology jobs share these steps (TermPrintouts.cpp).
    struct TermJob;
    void printTerms(const TermJob& job, const data::Read<data::RecordSet>& rows);
    void randomTermJob(const TermJob& job, plat::TextField& count);
    bool jobConnection();
    // Opened with no drill window open (from the vocabulary test): Exit
    // then has no drill window to go back to.
    bool withoutDrill_ = false;
};
