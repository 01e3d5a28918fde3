#pragma once
#include "platform/Controls.h"
#include "platform/Picture.h"
#include "platform/Window.h"

// The National Registry skill sheets: a list of sixteen skills, the chosen
// skill's sheet shown beside it, and a printout of that sheet on one page.
// It keeps no state outside its controls and never touches the bank.
class frmSkill : public plat::Window {
public:
    static constexpr const char* kClassName = "frmSkill";
    static constexpr const char* kTitle = "National Registry Skill Sheets";
    frmSkill();

    void Event_Open() override;

    // --- control accessors, in creation order
    // Hidden: the picture file of the chosen skill's sheet in the Pictures folder.
    plat::TextField& txtImage() const { return ctl<plat::TextField>("txtImage"); }
    plat::Canvas& Canvas1() const { return ctl<plat::Canvas>("Canvas1"); }
    plat::Canvas& Canvas4() const { return ctl<plat::Canvas>("Canvas4"); }
    // The chosen skill's name.
    plat::TextField& txtTitle() const { return ctl<plat::TextField>("txtTitle"); }
    plat::Listbox& List1() const { return ctl<plat::Listbox>("List1"); }
    plat::PushButton& PushButton1() const { return ctl<plat::PushButton>("PushButton1"); }
    plat::PushButton& cmdPrint() const { return ctl<plat::PushButton>("cmdPrint"); }

    // --- control event handlers
    void List1_Change();
    void PushButton1_Action();
    void cmdPrint_Action();

private:
    // The sheet named by txtImage, read afresh from the Pictures folder; a
    // missing or unreadable file is reported and gives nullptr.
    plat::PicturePtr openSheet() const;
};
