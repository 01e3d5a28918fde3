#pragma once

namespace app {

// Starts the program as main() does, without entering the event loop: the
// services, the application object with its menu bar, and the start-up window.
void startProgram();

} // namespace app
