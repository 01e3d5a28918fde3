#pragma once
#include <memory>

// Tells whether the handler that was running when this object was made is
// still running: it stays current until control next returns to the event
// loop. A window holding one knows whether the launch that built it is the
// one now asking something of it.
class LaunchTurn {
public:
    LaunchTurn();
    bool current() const { return *current_; }

private:
    std::shared_ptr<bool> current_;
};
