#pragma once
#include "platform/Menu.h"
#include <QString>

// MenuBar1: the application's default menu bar, which is also the contents
// window's own. There is one of it: every window that shows it is built from
// the one table below, and an item switched off here is switched off in every
// window that shows the bar, now and later.
namespace contents {

inline constexpr const char* kMenuBar1 = "MenuBar1";

const plat::MenuSpec* menuBar1Specs();
int menuBar1Count();

// Builds MenuBar1 (every item's auto-enable flag on) and makes it the menu bar
// of every window that sets none of its own.
void installMenuBar1();

// The item's auto-enable flag: with it off the item is offered disabled.
bool autoEnable(const QString& item);
void setAutoEnable(const QString& item, bool on);

} // namespace contents
