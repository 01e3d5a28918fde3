#include "drill/LaunchTurn.h"

#include <QTimer>

LaunchTurn::LaunchTurn() : current_(std::make_shared<bool>(true))
{
    // The flag outlives neither the timer nor the owner's need for it.
    std::weak_ptr<bool> flag = current_;
    QTimer::singleShot(0, [flag] {
        if (auto stillCurrent = flag.lock())
            *stillCurrent = false;
    });
}
