#pragma once
#include "platform/Controls.h"
#include "platform/Window.h"

class frmMain;

// The teach-text window: the text that the drill window's "T" button speaks
// for a question. It holds the question it was opened for by its row
// identity and stores the text there; it closes with the drill window.
class frmTeach : public plat::Window {
public:
    static constexpr const char* kClassName = "frmTeach";
    static constexpr const char* kTitle = "Enter Teach Text";
    frmTeach();

    // Shows the window on a question of the drill window: its row identity
    // (-1 none) and its teach text.
    void openFor(frmMain& drill, qint64 questionId, const QString& text);
    qint64 questionId() const { return questionId_; }

    plat::GroupBox& GroupBox1() const { return ctl<plat::GroupBox>(QStringLiteral("GroupBox1")); }
    plat::PushButton& cmdRead() const { return ctl<plat::PushButton>(QStringLiteral("cmdRead")); }
    plat::PushButton& cmdSave() const { return ctl<plat::PushButton>(QStringLiteral("cmdSave")); }
    plat::PushButton& cmdCancel() const { return ctl<plat::PushButton>(QStringLiteral("cmdCancel")); }
    plat::PushButton& cmdPaste() const { return ctl<plat::PushButton>(QStringLiteral("cmdPaste")); }
    plat::GroupBox& GroupBox2() const { return ctl<plat::GroupBox>(QStringLiteral("GroupBox2")); }
    plat::TextArea& txtTeach() const { return ctl<plat::TextArea>(QStringLiteral("txtTeach")); }

    void cmdRead_Action();
    void cmdSave_Action();
    void cmdCancel_Action();
    void cmdPaste_Action();
    void Event_Open() override;

private:
    qint64 questionId_ = -1;        // the question its commands write to (its row ID)
    bool followsDrill_ = false;     // set to close with the drill window it was opened from
};
