#pragma once
#include "platform/Window.h"

#include <functional>

// The chapter review window: review texts kept in the question bank.
class frmReview : public plat::Window {
public:
    static constexpr const char* kClassName = "frmReview";
    static constexpr const char* kTitle = "Quillmoor Chapter Review";
    frmReview();
    void Event_Close() override;

    // Runs when the window closes: the window that opened it (the contents
    // window, which hides meanwhile) comes back through it.
    std::function<void()> afterClose;
};
