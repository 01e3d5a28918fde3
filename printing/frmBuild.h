#pragma once
#include "platform/Window.h"

// The printing center.
class frmBuild : public plat::Window {
public:
    static constexpr const char* kClassName = "frmBuild";
    static constexpr const char* kTitle = "Quillmoor Printing Center";
    frmBuild();
};
