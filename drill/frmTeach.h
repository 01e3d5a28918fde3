#pragma once
#include "platform/Window.h"

// The teach-text window: the text that the "T" button speaks for a question.
// So far it holds the text area the drill window fills when it opens it.
class frmTeach : public plat::Window {
public:
    static constexpr const char* kClassName = "frmTeach";
    static constexpr const char* kTitle = "Enter Teach Text";
    frmTeach();

    void Event_Open() override;
};
