#pragma once
#include "platform/Window.h"

// The terminology library.
class frmTerms : public plat::Window {
public:
    static constexpr const char* kClassName = "frmTerms";
    static constexpr const char* kTitle = "Terminology Library";
    frmTerms();
};
