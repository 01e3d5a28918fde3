#pragma once
#include "platform/Window.h"

// The teach-text window.
class frmTeach : public plat::Window {
public:
    static constexpr const char* kClassName = "frmTeach";
    static constexpr const char* kTitle = "Enter Teach Text";
    frmTeach();
};
