#pragma once
#include "drill/frmMain.h"
#include "platform/Bindings.h"
#include "platform/ControlTable.h"
#include "platform/Menu.h"

#include <span>

// The drill window's designed data, one table per concern:
// frmMainControls.cpp, frmMainEvents.cpp and MenuBar2.cpp.

// The 218 controls in creation order (creation number n is index n - 1).
std::span<const plat::ControlSpec> frmMainControls();
// The control event bindings, grouped by control in creation order.
std::span<const plat::Binding<frmMain>> frmMainBindings();
// The menu bar MenuBar2: its five menus and their items, in bar order.
std::span<const plat::MenuSpec> MenuBar2();
// The menu handlers by item name, in registration order.
std::span<const plat::MenuHandler<frmMain>> frmMainMenuHandlers();

// The creation steps: step s creates the controls with the creation numbers
// first to last (inclusive).
struct CreationStep {
    int first;
    int last;
};
std::span<const CreationStep> frmMainCreationSteps();

int frmMainControlCount();
int frmMainControlCount(plat::Kind kind);
int frmMainBindingCount();
int frmMainMenuHandlerCount();
int MenuBar2ItemCount();
