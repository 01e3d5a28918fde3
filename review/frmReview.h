#pragma once
#include "data/Database.h"
#include "data/RecordSet.h"
#include "platform/Controls.h"
#include "platform/Window.h"

#include <cstdint>
#include <functional>
#include <vector>

// The chapter review window: narrative review texts with a title each, kept
// as rows of Recall, listed, shown, read aloud, added, changed and deleted.
// Every list row stands for one stored entry by its identity; the table's
// first row, which holds the window mode, is never one of them.
class frmReview : public plat::Window {
public:
    static constexpr const char* kClassName = "frmReview";
    static constexpr const char* kTitle = "Quillmoor Chapter Review";
    frmReview();
    ~frmReview() override;

    // Declared in reverse so that the record set goes before the connection.
    data::DatabasePtr QZ7CD;   // the window's connection to the question bank
    data::RecordSetPtr rs;   // the entry on show as its current row, if any

    void Event_Open() override;
    void Event_Close() override;
    void Event_Paint(plat::Graphics& surface) override;
    void UpDateDisplay();

    // --- control accessors, in creation order
    plat::Listbox& List1() const { return ctl<plat::Listbox>("List1"); }
    plat::MagicSpellerTA& txtDef() const { return ctl<plat::MagicSpellerTA>("txtDef"); }
    plat::MagicSpellerTA& txtTerm() const { return ctl<plat::MagicSpellerTA>("txtTerm"); }
    plat::Label& StaticText1() const { return ctl<plat::Label>("StaticText1"); }
    // Hidden: the title last chosen in the list.
    plat::TextField& txtK() const { return ctl<plat::TextField>("txtK"); }
    plat::Canvas& Canvas1() const { return ctl<plat::Canvas>("Canvas1"); }
    plat::Label& lblTerm() const { return ctl<plat::Label>("lblTerm"); }
    plat::Label& lblDef() const { return ctl<plat::Label>("lblDef"); }
    plat::GroupBox& GroupBox1() const { return ctl<plat::GroupBox>("GroupBox1"); }
    plat::PushButton& cmdUnlock() const { return ctl<plat::PushButton>("cmdUnlock"); }
    plat::PushButton& cmdNew() const { return ctl<plat::PushButton>("cmdNew"); }
    plat::PushButton& cmdSave() const { return ctl<plat::PushButton>("cmdSave"); }
    plat::PushButton& cmdDelete() const { return ctl<plat::PushButton>("cmdDelete"); }
    plat::PushButton& PushButton1() const { return ctl<plat::PushButton>("PushButton1"); }
    plat::PushButton& cmdExit() const { return ctl<plat::PushButton>("cmdExit"); }
    // Hidden: "New" while a new entry is being written, else empty.
    plat::TextField& txtLook() const { return ctl<plat::TextField>("txtLook"); }
    // The number of review entries.
    plat::TextField& txtCount() const { return ctl<plat::TextField>("txtCount"); }
    plat::PushButton& cmdRead() const { return ctl<plat::PushButton>("cmdRead"); }
    plat::Label& StaticText2() const { return ctl<plat::Label>("StaticText2"); }
    plat::Label& StaticText3() const { return ctl<plat::Label>("StaticText3"); }

    // --- control event handlers
    void List1_Change();
    void txtDef_KeyUp(const QString& key);
    void txtTerm_KeyUp(const QString& key);
    bool GroupBox1_KeyDown(const QString& key);
    void cmdUnlock_Action();
    void cmdNew_Action();
    void cmdSave_Action();
    void cmdDelete_Action();
    void PushButton1_Action();
    void cmdExit_Action();
    void cmdRead_Action();

    // Runs when the window closes: the window that opened it (the contents
    // window, which hides meanwhile) comes back through it.
    std::function<void()> afterClose;

    // The identity of the entry on show, 0 when none is.
    std::int64_t shownEntry() const { return rs ? rs->rowId() : 0; }
    // The identity of the entry a list row stands for, 0 for no such row.
    std::int64_t rowEntry(int row) const;

private:
    bool newMode() const;
    void recount();
    // Update and Delete need an entry on show (Update also serves a new one).
    void disableWithoutEntry();
    int rowOf(std::int64_t id) const;

    std::vector<std::int64_t> rowIds_;   // parallel to List1's rows
    bool quietList_ = false;             // rows removed by the program choose nothing
};
