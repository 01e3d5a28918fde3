#pragma once
#include "data/Database.h"
#include "platform/Controls.h"
#include "platform/Window.h"

// The start-up window: the program's first window. It prepares the spelling
// dictionary, connects to the question bank and plays the start chime, then
// hands over to the contents window on "Launch Program" or by itself after
// 15 seconds.
class frmSplash : public plat::Window {
public:
    static constexpr const char* kClassName = "frmSplash";
    frmSplash();

    // The window's own connection to the bank, held while the window lives.
    data::DatabasePtr QZ7CD;   // the start-up window's connection to the question bank

    void Event_Open() override;

    plat::PushButton& cmdLaunch() const { return ctl<plat::PushButton>("cmdLaunch"); }
    plat::PushButton& cmdExit() const { return ctl<plat::PushButton>("cmdExit"); }
    // Hidden developer field: a key typed in it shows that key's code.
    plat::TextField& EditField1() const { return ctl<plat::TextField>("EditField1"); }
    plat::ImageWell& Canvas4() const { return ctl<plat::ImageWell>("Canvas4"); }
    plat::Timer& Timer1() const { return ctl<plat::Timer>("Timer1"); }
    plat::MoviePlayer& MoviePlayer1() const { return ctl<plat::MoviePlayer>("MoviePlayer1"); }
    plat::Label& StaticText26() const { return ctl<plat::Label>("StaticText26"); }
    plat::Label& StaticText21() const { return ctl<plat::Label>("StaticText21"); }
    // cmdEncrypt and PushButton1: hidden developer buttons that do nothing.
    plat::PushButton& cmdEncrypt() const { return ctl<plat::PushButton>("cmdEncrypt"); }
    plat::PushButton& PushButton1() const { return ctl<plat::PushButton>("PushButton1"); }

    void cmdLaunch_Action();
    void cmdExit_Action();
    bool EditField1_KeyDown(const QString& key);
    void Timer1_Action();
    void cmdEncrypt_Action();
    void PushButton1_Action();
};
