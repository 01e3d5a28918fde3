#pragma once
#include "platform/Window.h"

// The National Registry skill sheets.
class frmSkill : public plat::Window {
public:
    static constexpr const char* kClassName = "frmSkill";
    static constexpr const char* kTitle = "National Registry Skill Sheets";
    frmSkill();
};
