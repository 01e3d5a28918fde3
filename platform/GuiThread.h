#pragma once
#include <stdexcept>

// Windows, boxes and widgets are made, shown and painted on the GUI thread
// only. Work run on another thread hands its failure back as a value, and
// the GUI thread tells the user; a box or window asked for elsewhere is
// refused, never shown.
namespace plat {

// True on the GUI thread, and in a program without an application object
// (no window can be made there anyway).
bool isGuiThread();
// The gate of every box and window: isGuiThread(), and when not, the
// refusal of `what` is written to the log and counted.
bool guiThreadOnly(const char* what);
// How many calls have been refused so far for being off the GUI thread.
int refusedOffGuiThread();

// What the window layer throws when asked to make or show a window off the
// GUI thread: it cannot hand back a window it has not made.
class OffGuiThread : public std::logic_error {
public:
    using std::logic_error::logic_error;
};
// Throws OffGuiThread off the GUI thread.
void requireGuiThread(const char* what);

} // namespace plat
