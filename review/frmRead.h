#pragma once
#include "platform/Controls.h"
#include "platform/Window.h"
#include "review/ReviewText.h"

// Review mode: the drill set, from the question the drill window shows to
// its end, as one text of questions with their correct answers (numbered,
// unnumbered, or with all four options), read aloud entry by entry. The
// window has no connection of its own: it reads the drill window's set
// through review::DrillLink.
class frmRead : public plat::Window {
public:
    static constexpr const char* kClassName = "frmRead";
    static constexpr const char* kTitle = "Review Chapter";
    static constexpr const char* kTitlePrefix = "Review of Chapter  - ";
    frmRead();

    void Event_Open() override;
    void Event_Paint(plat::Graphics& surface) override;

    // --- control accessors, in creation order
    plat::PushButton& cmdRead() const { return ctl<plat::PushButton>("cmdRead"); }
    plat::PushButton& cmdPrint() const { return ctl<plat::PushButton>("cmdPrint"); }
    plat::PushButton& cmdStop() const { return ctl<plat::PushButton>("cmdStop"); }
    plat::PushButton& cmdExit() const { return ctl<plat::PushButton>("cmdExit"); }
    plat::PushButton& cmdNo() const { return ctl<plat::PushButton>("cmdNo"); }
    plat::GroupBox& frm1() const { return ctl<plat::GroupBox>("frm1"); }
    plat::MagicSpellerTA& txtRead() const { return ctl<plat::MagicSpellerTA>("txtRead"); }
    // Hidden: takes the keyboard focus so that no button holds it.
    plat::TextField& txtV() const { return ctl<plat::TextField>("txtV"); }
    // "Number": on show while the text is unnumbered or shows all answers.
    plat::PushButton& cmdYes() const { return ctl<plat::PushButton>("cmdYes"); }
    plat::PushButton& PushButton1() const { return ctl<plat::PushButton>("PushButton1"); }
    // Hidden: "Show All" while the show-all form is on show, else empty.
    plat::TextField& txtGuide() const { return ctl<plat::TextField>("txtGuide"); }

    // --- control event handlers
    void cmdRead_Action();
    void cmdPrint_Action();
    void cmdStop_Action();
    void cmdExit_Action();
    void cmdNo_Action();
    void cmdYes_Action();
    void PushButton1_Action();

private:
    void setReviewTitle();
    void beginRebuild(const QString& guide, bool numbered);
    // Rebuilds the review text from the drill set's current row to its end;
    // false when the bank would not give the set's rows (it said why), the
    // text shown staying as it was.
    bool build(review::Form form, bool speak);
};
