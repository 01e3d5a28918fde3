#pragma once
#include <QColor>
#include <QPoint>
#include <QString>
#include <functional>

class QWidget;

namespace plat {

class Window;
class Graphics;

enum class Kind {
    PushButton, TextField, Label, GroupBox, Canvas, Timer, MagicSpellerTA, Listbox,
    RadioButton, PopupArrow, TextArea, ProgressBar, PopupMenu, ComboBox, CheckBox,
    Rectangle, MoviePlayer, ImageWell, Line, TextList,
};
const char* kindName(Kind kind);

// The events a window's event table binds to its controls' handlers.
enum class Ev {
    Action, Change, Open, MouseDown, MouseEnter, DoubleClick, DropObject, KeyDown, KeyUp,
    LostFocus, GotFocus, Paint, MouseUp, MouseDrag,
    ContextualMenu,   // the spell-checking text area's contextual menu: bool(QMenu*, x, y)
};

// What every control of a window has: a name, a kind, a designed place in
// window coordinates, visibility, enabled state and the events bound to it.
class Control {
public:
    Control(Window* window, QString name, Kind kind);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const QString& Name() const { return name_; }
    Kind kind() const { return kind_; }
    Window* window() const { return window_; }
    Control* parentControl() const { return parent_; }
    virtual QWidget* widget() = 0;          // nullptr for timers

    // Geometry in window coordinates, whatever the parent.
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void setLeft(int v);
    void setTop(int v);
    void setWidth(int v);
    void setHeight(int v);
    void setBounds(int left, int top, int width, int height);

    bool Visible() const { return visible_; }
    virtual void setVisible(bool visible);
    bool Enabled() const { return enabled_; }
    virtual void setEnabled(bool enabled);
    double TextSize() const { return textSize_; }
    void setTextSize(double points);        // 0 = default size
    bool Bold() const;
    void setBold(bool bold);
    QString TextFont() const;
    void setTextFont(const QString& face);
    QString HelpTag() const;
    void setHelpTag(const QString& tip);
    void SetFocus();
    void Refresh();

    // Events, bound by the window's binding table.
    std::function<void()> Action, Change, Open, MouseEnter, MouseExit, DoubleClick, LostFocus, GotFocus;
    std::function<bool(int, int)> MouseDown;
    std::function<void(int, int)> MouseUp, MouseDrag;
    std::function<bool(const QString&)> KeyDown;
    std::function<void(const QString&)> KeyUp;
    std::function<void(Graphics&)> Paint;
    std::function<void(const QString&, int)> DropObject;

    // Designed geometry, recorded when the window opens (proportional resize).
    struct Design { int left = 0, top = 0, width = 0, height = 0; double textSize = 0; };
    const Design& design() const { return design_; }
    void recordDesign();
    // Places the control at its designed rectangle scaled by sx and sy; its
    // text, designed or set since, scales by the smaller of the two.
    void applyScale(double sx, double sy);

    void setParentControl(Control* parent) { parent_ = parent; }
    // Runs a keyboard handler; true when it consumed the key.
    bool keyDown(const QString& key) { return KeyDown && KeyDown(key); }
    bool mouseDown(int x, int y) { return MouseDown && MouseDown(x, y); }

protected:
    QPoint parentOrigin() const;            // window coordinates of the parent's origin
    // The height the control takes in a rectangle of the given height.
    virtual int heightIn(int height) { return height; }
    // What else a control scales with the window, once it has its new place.
    virtual void scaled(double, double) {}
    // Shows the text size at the window's scale; 0 is the system size.
    void showTextSize();

    Window* window_;
    QString name_;
    Kind kind_;
    Control* parent_ = nullptr;
    bool visible_ = true;
    bool enabled_ = true;
    double textSize_ = 0;
    double textScale_ = 1;                  // the window's proportional text scale
    Design design_;
};

// Runs a push button's Action at once, shown or hidden, enabled or not.
void Push(Control& button);

} // namespace plat
