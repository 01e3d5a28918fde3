// The session stopwatch: whole seconds since the session started, shown as
// minutes and seconds. The time is worked out from the clock at every
// update, so late or skipped ticks never make it drift. Timer1's mode is
// the running flag: multiple while it runs, off while it is stopped.
#include "drill/DrillSupport.h"
#include "platform/Services.h"
#include "platform/Text.h"

#include <algorithm>
#include <cmath>

using namespace drill;

namespace {

double clockSeconds() { return static_cast<double>(plat::Microseconds()) / 1'000'000.0; }

bool running(const frmMain& window) { return window.Timer1().Mode() != 0; }

// Stopped, at zero when it was stopped already, else at the time reached.
void resetStopwatch(frmMain& window)
{
    window.elapsedTime = 0;
    window.StartStopWatch();
    window.StopStopWatch();
}

// The next tick comes just after the time shown changes (it is rounded, so
// at each half second of the clock): the watch wakes once a second, not ten
// times.
void nextTickAtChange(frmMain& window)
{
    const double run = clockSeconds() - window.startTime;
    const double toChange = std::floor(run + 0.5) + 0.5 - run;
    window.Timer1().setPeriod(std::clamp(static_cast<int>(std::lround(toChange * 1000)) + 5, 5, 1005));
}

} // namespace

void frmMain::StartStopWatch()
{
    if (running(*this))
        return;
    startTime = plat::toWhole(clockSeconds() - elapsedTime);
    nextTickAtChange(*this);
    Timer1().setMode(2);
}

void frmMain::StopStopWatch()
{
    if (!running(*this))
        return;
    UpdateStopWatch();
    Timer1().setMode(0);
}

void frmMain::UpdateStopWatch()
{
    elapsedTime = plat::toWhole(clockSeconds() - startTime);
    const long long minutes = elapsedTime / 60;
    const long long seconds = elapsedTime % 60;
    txtTimer2().setText(plat::Format(minutes, 2) + QStringLiteral(":") + plat::Format(seconds, 2));
}

void frmMain::Timer1_Action()
{
    UpdateStopWatch();
    nextTickAtChange(*this);
}
void frmMain::cmdReset_Action() { resetStopwatch(*this); }

bool frmMain::OptionsStartStopwatch_Action()
{
    StartStopWatch();
    return false;
}

bool frmMain::OptionsStopStopwatch_Action()
{
    StopStopWatch();
    return false;
}

bool frmMain::OptionsResetStopwatch_Action()
{
    resetStopwatch(*this);
    return false;
}

// The left arrow stops and starts the watch by turns.
bool frmMain::PopupArrow1_MouseDown(int, int)
{
    if (SW == 0) {
        StopStopWatch();
        SW = 1;
    } else {
        StartStopWatch();
        SW = 0;
    }
    return false;
}

bool frmMain::PopupArrow2_MouseDown(int, int)
{
    resetStopwatch(*this);
    SW = 1;
    return false;
}

// Any key in the status bar brings the display up to the clock, running or
// not; the key goes on to where it was going.
bool frmMain::GroupBox1_KeyDown(const QString&)
{
    UpdateStopWatch();
    return false;
}
