/*
 * Defines the application object's default constructor; App adds nothing to plat::Application.
 */
#include "app/App.h"

App::App() = default;
