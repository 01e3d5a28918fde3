#pragma once
#include "platform/Control.h"
#include "platform/Picture.h"

#include <QStringList>

namespace plat {

// One designed control: a line of a window's control table. Positions are
// window coordinates. `other` holds the designed values that differ from the
// kind's defaults, as "Key=value; Key; Key=\"text\"" entries, e.g.
//   "Bold; TextSize=20; Default; TextColor=#FF0000; ColumnCount=3;
//    ColumnWidths=\"120, 60, 40\"; HasHeading; InitialValue=\"a\nb\"; Mode=2; Period=1000"
// Lines take FillColor and BorderWidth (colour and thickness).
// Recognised keys: Bold, Underline, Default, Cancel, TextSize, TextAlign, Alignment,
// TextColor, BackColor, FillColor, TopLeftColor, BottomRightColor, BorderWidth,
// Multiline, Transparent, Border, Password, ReadOnly, LimitText, Styled,
// ScrollbarVertical, ScrollbarHorizontal, ColumnCount, ColumnWidths, HasHeading, HeadingIndex,
// InitialValue, ListIndex, EnableDrag, Value, Maximum, Mode, Period, Facing,
// HelpTag, EraseBackground, AcceptTabs (kept, read by nothing). Boolean keys
// take "=false" to switch off. Any other key stops the program (checkSettingKeys).
struct ControlSpec {
    Kind kind;
    const char* name;
    const char* parent;      // "" = the window itself
    int left, top, width, height;
    int tabIndex;
    const char* text;        // caption, text, or a list's initial rows
    bool visible;
    bool enabled;
    const char* other;
    PicturePtr (*backdrop)() = nullptr;   // canvases: design backdrop accessor
};

class Window;

// The keys of a settings string that no control kind reads (a misspelling,
// say "TextSzie"); empty when all are known.
QStringList unknownSettingKeys(const char* other);
// Stops the program, naming the control, when a table holds such a key: a
// slip in a table is found the first time the window is built, not guessed at.
void checkSettingKeys(const ControlSpec* specs, int count);

// Creates the controls of a table, in order, on a window (parents first).
void createControls(Window& window, const ControlSpec* specs, int count);
template <int N>
void createControls(Window& window, const ControlSpec (&specs)[N]) { createControls(window, specs, N); }

// The tab index a control's table line gave it (0 for one made outside a
// table).
int designedTabIndex(Control& control);

// Sets the keyboard focus order of a table's controls: among the controls of
// one parent by tab index, a container's controls right after it.
void applyTabOrder(Window& window, const ControlSpec* specs, int count);

} // namespace plat
