#pragma once
#include "data/Database.h"
#include "data/RecordSet.h"
#include "platform/Bindings.h"
#include "platform/Controls.h"
#include "platform/TextList.h"
#include "platform/Window.h"

#include <span>

// The terminology library: every term of the glossary in a list, the chosen
// term and its definition shown large over the picture and editable on the
// right, a whole-term search, reading aloud, and the editing bar (Unlock,
// New, Update, Delete). "Create Custom Test" opens the vocabulary test window.
class frmTerms : public plat::Window {
public:
    static constexpr const char* kClassName = "frmTerms";
    static constexpr const char* kTitle = "Terminology Library";
    frmTerms();
    ~frmTerms() override;

    // Declared in reverse so that the record set goes before the connection.
    data::DatabasePtr QZ7CD;   // the window's connection to the question bank
    data::RecordSetPtr rs;     // the Terms rows found; the term on show is its current row

    // --- window events
    void Event_Open() override;
    void Event_Paint(plat::Graphics& surface) override;

    // --- control accessors, in creation order
    plat::TextList& List1() const { return ctl<plat::TextList>("List1"); }
    plat::MagicSpellerTA& txtDef() const { return ctl<plat::MagicSpellerTA>("txtDef"); }
    plat::MagicSpellerTA& txtTerm() const { return ctl<plat::MagicSpellerTA>("txtTerm"); }
    plat::PushButton& cmdExit() const { return ctl<plat::PushButton>("cmdExit"); }
    // Hidden: the term last chosen in the list, which the lookup finds.
    plat::TextField& txtK() const { return ctl<plat::TextField>("txtK"); }
    plat::Canvas& Canvas1() const { return ctl<plat::Canvas>("Canvas1"); }
    plat::PushButton& cmdRead() const { return ctl<plat::PushButton>("cmdRead"); }
    plat::Label& lblTerm() const { return ctl<plat::Label>("lblTerm"); }
    plat::Label& lblDef() const { return ctl<plat::Label>("lblDef"); }
    plat::GroupBox& GroupBox1() const { return ctl<plat::GroupBox>("GroupBox1"); }
    plat::PushButton& cmdUnlock() const { return ctl<plat::PushButton>("cmdUnlock"); }
    plat::PushButton& cmdNew() const { return ctl<plat::PushButton>("cmdNew"); }
    plat::PushButton& cmdSave() const { return ctl<plat::PushButton>("cmdSave"); }
    plat::PushButton& cmdDelete() const { return ctl<plat::PushButton>("cmdDelete"); }
    // Hidden: "New" while a new term is being written, else empty.
    plat::TextField& txtLook() const { return ctl<plat::TextField>("txtLook"); }
    plat::Canvas& Canvas2() const { return ctl<plat::Canvas>("Canvas2"); }
    plat::PushButton& cmdCreate() const { return ctl<plat::PushButton>("cmdCreate"); }
    // The number of terms in the glossary.
    plat::TextField& txtCount() const { return ctl<plat::TextField>("txtCount"); }
    plat::Label& StaticText1() const { return ctl<plat::Label>("StaticText1"); }
    plat::PushButton& PushButton1() const { return ctl<plat::PushButton>("PushButton1"); }
    plat::TextField& txtSearch() const { return ctl<plat::TextField>("txtSearch"); }
    plat::Label& lblSearch() const { return ctl<plat::Label>("lblSearch"); }

    // --- control event handlers
    void List1_Change();
    void txtDef_KeyUp(const QString& key);
    void txtTerm_KeyUp(const QString& key);
    void cmdExit_Action();
    void cmdRead_Action();
    bool GroupBox1_KeyDown(const QString& key);
    void cmdUnlock_Action();
    void cmdNew_Action();
    void cmdSave_Action();
    void cmdDelete_Action();
    void cmdCreate_Action();
    void PushButton1_Action();
    void txtSearch_KeyUp(const QString& key);
    bool lblSearch_MouseDown(int x, int y);

    // --- methods
    void UpDateDisplay();

    // True while a term of the bank is on show: the row Update changes and
    // Delete removes. Nothing is on show after a delete, during New, or when
    // the last lookup or search found nothing.
    bool termOnShow() const { return onShow_ && rs && !rs->EOF_(); }
    bool insertMode() const;

private:
    void endInsertMode();
    void recount();
    void setEditButtons(int newOn, int saveOn, int deleteOn);
    int listRowOf(const QString& term) const;

    bool onShow_ = false;
    // Set while the window itself changes the list, so that the selection
    // change this raises is not taken for the user's choice.
    bool listQuiet_ = false;
};

// The window's control event bindings, as built.
std::span<const plat::Binding<frmTerms>> frmTermsBindings();
