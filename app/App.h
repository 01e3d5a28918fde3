#pragma once
#include "platform/Window.h"

// The application object. It has no behaviour of its own: it handles no menu
// item, so a command no window handles does nothing.
class App : public plat::Application {
public:
    App();
};
