#pragma once
#include "platform/Window.h"

// The chapter review window: review texts kept in the question bank.
class frmReview : public plat::Window {
public:
    static constexpr const char* kClassName = "frmReview";
    static constexpr const char* kTitle = "Quillmoor Chapter Review";
    frmReview();
    void Event_Close() override;
};
