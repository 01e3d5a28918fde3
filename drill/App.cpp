/*
 * Defines App's constructor, which is defaulted.
 */
#include "drill/App.h"

App::App() = default;
