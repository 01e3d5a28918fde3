#pragma once

namespace plat {

class Window;

// How a window is framed on screen, as its designer set it: frame type 0 is a
// document window, 3 a floating window, 11 a modeless dialog.
struct FrameSpec {
    int frameType = 0;
    bool closeBox = true;
    bool minimiseBox = true;
    bool maximiseBox = true;
    bool resizable = true;
    bool menuBarShown = true;    // false: the menu bar is hidden while the window is in front
    int minWidth = 64;
    int minHeight = 64;
};

// Applies the frame and gives the content area the window's designed size;
// call it from the constructor, after the menu bar is set.
void applyFrame(Window& window, const FrameSpec& spec);

// Placement 2: centred on the main screen.
void centreOnScreen(Window& window);

} // namespace plat
