#pragma once

namespace app {

// Installs what the windows below reach of the windows above them (the
// drill's link to the contents window, its printouts and the windows it
// opens, review mode's printout). Called at start-up, before any window opens.
void installWindowLinks();

} // namespace app
