#pragma once
#include "data/Database.h"
#include "platform/Controls.h"
#include "platform/Window.h"

// The number prompt: asks for the size of a random test. The caller writes
// the prompt into lblTitle and the input mode into txtTrace ("1" the current
// chapter, "2" the whole bank) right after showing it; OK hands the typed
// number to the drill window, which draws the test. It is modal and has one
// instance, reached through frmInputWindow().
class frmInput : public plat::Window {
public:
    static constexpr const char* kClassName = "frmInput";
    static constexpr int kDesignWidth = 421;
    static constexpr int kDesignHeight = 190;

    frmInput();

    data::DatabasePtr QZ7CD;   // opened by OK, used by nothing

    void Layout();
    void CreateControls();
    void CreateControls0();

    plat::TextField& txtTrace() const { return ctl<plat::TextField>(QStringLiteral("txtTrace")); }
    plat::PushButton& cmdOK() const { return ctl<plat::PushButton>(QStringLiteral("cmdOK")); }
    plat::PushButton& cmdCancel() const { return ctl<plat::PushButton>(QStringLiteral("cmdCancel")); }
    plat::TextField& txtInput() const { return ctl<plat::TextField>(QStringLiteral("txtInput")); }
    plat::Label& lblTitle() const { return ctl<plat::Label>(QStringLiteral("lblTitle")); }

    void cmdOK_Action();
    void cmdCancel_Action();
    void Event_Open() override;

private:
    bool txtInput_KeyDown(const QString& key);
};

// The number prompt: the open one, or a new one built, opened and shown.
frmInput& frmInputWindow();
