#pragma once

namespace plat {

// The program's windows were laid out at 72 dots an inch, where a point is a
// pixel. Call before the QApplication is made:
// it sets that resolution unless the user's environment sets one.
void useDesignResolution();

// Makes the program's "System" face a 12-point narrow sans serif (a condensed
// or Helvetica cut) when one is installed, so designed texts fit their labels.
void installSystemFont();

} // namespace plat
