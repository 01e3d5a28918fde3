/*
 * Declares the About box window: its class name and title, typed accessors that fetch each control
 * by its table name through ctl, and the OK button's handler.
 */
#pragma once
#include "platform/Controls.h"
#include "platform/Window.h"

// The About box: which program and build this is and who made it.
class frmAbout : public plat::Window {
public:
    static constexpr const char* kClassName = "frmAbout";
    static constexpr const char* kTitle = "About Tarvenor Version 4.0 For Apple";
    frmAbout();

    // Each accessor's name string must match the control's name in the table in frmAbout.cpp.
    plat::Canvas& Canvas1() const { return ctl<plat::Canvas>("Canvas1"); }
    plat::PushButton& cmdExit() const { return ctl<plat::PushButton>("cmdExit"); }
    plat::Label& StaticText1() const { return ctl<plat::Label>("StaticText1"); }
    plat::Label& StaticText2() const { return ctl<plat::Label>("StaticText2"); }
    plat::Label& StaticText3() const { return ctl<plat::Label>("StaticText3"); }
    plat::Label& StaticText4() const { return ctl<plat::Label>("StaticText4"); }
    plat::Label& StaticText5() const { return ctl<plat::Label>("StaticText5"); }
    plat::Label& StaticText6() const { return ctl<plat::Label>("StaticText6"); }
    plat::Label& StaticText7() const { return ctl<plat::Label>("StaticText7"); }

    // Bound to the OK button's action in the binding table.
    void cmdExit_Action();
};
