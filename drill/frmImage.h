#pragma once
#include "platform/Window.h"

// The picture-and-video window.
class frmImage : public plat::Window {
public:
    static constexpr const char* kClassName = "frmImage";
    static constexpr const char* kTitle = "Add Images And Videos To Questions";
    frmImage();
};
