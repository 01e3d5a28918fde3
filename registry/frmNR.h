#pragma once
#include "data/Database.h"
#include "data/RecordSet.h"
#include "platform/Controls.h"
#include "platform/Window.h"

// The National Registry simulated exam: six exam categories, each a chapter
// of the question bank, with their high scores, the average of the five
// subject categories and a total average; a category chosen here is drilled
// in the drill window.
class frmNR : public plat::Window {
public:
    static constexpr const char* kClassName = "frmNR";
    static constexpr const char* kTitle = "National Registry Simulated Exam";
    frmNR();
    ~frmNR() override;

    // Declared so that the record set goes before the connection it was read through.
    data::DatabasePtr QZ7CD;   // the window's connection to the question bank
    data::RecordSetPtr rs;     // the category row last read (its Line is shown)

    void Event_Open() override;

    // --- control accessors, in creation order
    plat::Listbox& List1() const { return ctl<plat::Listbox>("List1"); }
    // The category chosen in the list, the chapter a launch drills.
    plat::TextField& txtChapter() const { return ctl<plat::TextField>("txtChapter"); }
    plat::PushButton& cmdExit() const { return ctl<plat::PushButton>("cmdExit"); }
    plat::Label& StaticText1() const { return ctl<plat::Label>("StaticText1"); }
    plat::Label& StaticText2() const { return ctl<plat::Label>("StaticText2"); }
    // Hidden: the chapter key, the contents window's at opening, then the category chosen.
    plat::TextField& txtK() const { return ctl<plat::TextField>("txtK"); }
    // Hidden and unused: nothing writes or reads it.
    plat::TextField& txtLastScore() const { return ctl<plat::TextField>("txtLastScore"); }
    // txtAir, txtHeart, txtMed, txtEMS, txtTra: labels captioned with the subject categories' chapter names.
    plat::Label& txtAir() const { return ctl<plat::Label>("txtAir"); }
    plat::Label& txtHeart() const { return ctl<plat::Label>("txtHeart"); }
    plat::Label& txtMed() const { return ctl<plat::Label>("txtMed"); }
    plat::Label& txtEMS() const { return ctl<plat::Label>("txtEMS"); }
    // txt1 to txt5: the high scores of Air, Heart, Tra, Med and EMS, in that order.
    plat::TextField& txt1() const { return ctl<plat::TextField>("txt1"); }
    plat::TextField& txt2() const { return ctl<plat::TextField>("txt2"); }
    plat::TextField& txt4() const { return ctl<plat::TextField>("txt4"); }
    plat::TextField& txt5() const { return ctl<plat::TextField>("txt5"); }
    plat::Label& StaticText8() const { return ctl<plat::Label>("StaticText8"); }
    plat::TextField& txt3() const { return ctl<plat::TextField>("txt3"); }
    plat::Label& txtTra() const { return ctl<plat::Label>("txtTra"); }
    plat::Label& txtAverage() const { return ctl<plat::Label>("txtAverage"); }
    plat::Line& Line1() const { return ctl<plat::Line>("Line1"); }
    // The average of the five subject scores.
    plat::TextField& txtScore() const { return ctl<plat::TextField>("txtScore"); }
    plat::PushButton& cmdLaunch() const { return ctl<plat::PushButton>("cmdLaunch"); }
    plat::TextArea& txtRead() const { return ctl<plat::TextArea>("txtRead"); }
    plat::PushButton& cmdRead() const { return ctl<plat::PushButton>("cmdRead"); }
    // A label captioned with the whole test's chapter name.
    plat::Label& txtAll() const { return ctl<plat::Label>("txtAll"); }
    // The high score of the whole test.
    plat::TextField& txtScore1() const { return ctl<plat::TextField>("txtScore1"); }
    plat::Label& txtAll1() const { return ctl<plat::Label>("txtAll1"); }
    // The average of txtScore and txtScore1 (txtScore alone while the whole test has none).
    plat::TextField& txtTotal() const { return ctl<plat::TextField>("txtTotal"); }
    plat::Line& Line2() const { return ctl<plat::Line>("Line2"); }

    // --- control event handlers
    void List1_DoubleClick();
    void List1_Change();
    void cmdExit_Action();
    void cmdLaunch_Action();
    void cmdRead_Action();

    // --- methods
    // False when the bank would not give the scores (it said why): the
    // figures shown stay as they were.
    bool GetScore();

private:
    void launch();
};
