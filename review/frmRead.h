#pragma once
#include "platform/Window.h"

// The review-mode window.
class frmRead : public plat::Window {
public:
    static constexpr const char* kClassName = "frmRead";
    static constexpr const char* kTitle = "Review Mode";
    frmRead();
};
