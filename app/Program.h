#pragma once

namespace app {

// Starts the program as main() does, without entering the event loop: the
// services, the application object with its menu bar, and the start-up window.
void startProgram();

// Everything of startProgram() after the services: tests install their own
// services and start from here.
void openProgram();

} // namespace app
