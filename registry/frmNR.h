#pragma once
#include "platform/Window.h"

// The National Registry simulated exam.
class frmNR : public plat::Window {
public:
    static constexpr const char* kClassName = "frmNR";
    static constexpr const char* kTitle = "National Registry Simulated Exam";
    frmNR();
};
