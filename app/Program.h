#pragma once

namespace app {

// The application object's settings the program runs with: its name, the
// system face, and the contents window (not Qt) deciding when it ends. Call
// once the QApplication exists (plat::useDesignResolution() goes before it).
void prepareApplication();

// Starts the program as main() does, without entering the event loop: the
// services, the application object with its menu bar, and the start-up window.
void startProgram();

// Everything of startProgram() after the services, the links between the
// windows first: tests install their own services and start from here.
void openProgram();

} // namespace app
