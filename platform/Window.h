#pragma once
#include "platform/Control.h"
#include "platform/Menu.h"
#include "platform/Picture.h"
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <typeinfo>
#include <vector>

namespace plat {

class Graphics;
class PushButton;
class SurfaceWidget;

enum class Cursor { Arrow, Wait, PointingHand, IBeam };

// A window of the program. Each window class has one instance, reached by
// instance<W>(): reaching a window that is not open builds it (its controls
// and menus in the constructor), runs its Open step and shows it. Closing a
// window removes it at once; the next access builds a new one. Building or
// showing a window off the GUI thread throws plat::OffGuiThread.
class Window : public QMainWindow {
    Q_OBJECT
public:
    Window(const QString& className, int designWidth, int designHeight);
    ~Window() override;

    const QString& className() const { return className_; }

    // --- frame
    QString Title() const;
    void setTitle(const QString& title);
    // Shows the window in front of the program's others, active.
    void Show();
    void Hide();
    void Close();
    bool closed() const { return closed_; }
    void Maximize();
    void Restore();
    int Width() const;
    int Height() const;
    void setSize(int width, int height);
    int designWidth() const { return designWidth_; }
    int designHeight() const { return designHeight_; }
    PicturePtr Backdrop() const { return backdrop_; }
    void setBackdrop(PicturePtr pic);
    void setMouseCursor(Cursor cursor);
    void Refresh();
    // Carries out the window's pending redraws at once, on the screen too.
    void UpdateNow();
    void setCloseBox(bool on);
    bool closeBox() const { return closeBox_; }
    // The surface the controls live on; window coordinates are its coordinates.
    QWidget* surface() const;

    // --- controls
    Control* findControl(const QString& name) const;
    template <class T>
    T& ctl(const QString& name) const
    {
        Control* found = findControl(name);
        T* typed = dynamic_cast<T*>(found);
        if (!typed)
            controlLookupFailed(name, typeid(T).name(), found);
        return *typed;
    }
    void addControl(std::unique_ptr<Control> control);
    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
    // Pushes a push button of this window by name (hidden or disabled alike).
    void push(const QString& buttonName);

    // --- menus
    void setMenuBar(const QString& name, const MenuSpec* specs, int count);
    template <int N>
    void setMenuBar(const QString& name, const MenuSpec (&specs)[N]) { setMenuBar(name, specs, N); }
    MenuBar* menuBarObject() const { return menuBar_.get(); }
    MenuItem& menuItem(const QString& name) const;
    void addMenuHandler(const QString& itemName, std::function<bool()> handler);
    bool hasMenuHandler(const QString& itemName) const { return menuHandlers_.count(itemName) != 0; }
    int menuHandlerCount() const { return static_cast<int>(menuHandlers_.size()); }
    // Runs the window's handler for the item, then the application's if not
    // handled, then the standard editing of the focused field (EditUndo,
    // EditCut, EditCopy, EditPaste, EditClear).
    bool dispatchMenu(const QString& itemName);

    // --- the gate: asked before each control event the window's event table
    // bound (bindOne) and each menu command, by whoever raises it (a click, a
    // key, a push, a menu choice); false holds the event back. Without a gate
    // everything passes.
    using ControlGate = std::function<bool(Control&, Ev)>;
    using MenuGate = std::function<bool(const QString& itemName)>;
    void setEventGate(ControlGate controls, MenuGate menus);
    bool allows(Control& control, Ev event) const { return !controlGate_ || controlGate_(control, event); }

    // --- Return: one rule decides what it does, whatever holds the keyboard
    // focus (a control of the window, or none of them: null). The rule names
    // the button Return presses, which is pressed as a click presses it
    // (through the gate), and only while in view and enabled; naming none,
    // the control does its own work (the rule may do it) or nothing. A
    // button never answers Return by any other way: a focused default button
    // does not click itself, and a text area that takes one line only does
    // not take it in. Without a rule of the window's, `standardReturn`.
    using ReturnRule = std::function<PushButton*(Control* focused)>;
    void setReturnRule(ReturnRule rule) { returnRule_ = std::move(rule); }
    // A focused default button presses itself, any other button nothing; a
    // field, a text area or a combo box, or no control, presses the first
    // default button in view; any other control (an option, a check box, a
    // list, a popup) does its own work.
    PushButton* standardReturn(Control* focused) const;
    // Return from `focused`: what the rule decides is done.
    void answerReturn(Control* focused);

    // --- proportional resizing (resize mode 0)
    void setElastic(bool on) { elastic_ = on; }
    bool elastic() const { return elastic_; }

    // --- events the window classes override
    virtual void Event_Open() {}
    virtual bool Event_CancelClose() { return false; }
    virtual void Event_Close() {}
    virtual void Event_Paint(Graphics&) {}
    // True when Event_Paint will cover the whole surface with opaque paint
    // (a picture stretched over it): nothing is drawn under it then.
    virtual bool paintCoversSurface() const { return false; }
    virtual void Event_Resized() {}
    virtual void Event_Resizing() {}
    virtual bool Event_MouseDown(int, int) { return false; }
    virtual bool Event_KeyDown(const QString&) { return false; }
    // Each time the window comes into view (shown again after Hide included).
    virtual void Event_Shown() {}
    // True while handling a right click (or Ctrl+click).
    bool IsContextualClick() const { return contextual_; }

    // Called once by the registry after construction.
    void open();
    bool opened() const { return opened_; }

    // Used by the surface widget.
    void paintSurface(QPainter& painter);
    bool surfaceMouseDown(int x, int y, bool contextual);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    [[noreturn]] void controlLookupFailed(const QString& name, const char* type, Control* found) const;
    void rescale();
    void settleBeforeFirstPaint();
    // The control holding the keyboard focus, if any.
    Control* focusedControl() const;
    // The first button of the role (Default, Cancel) in view and enabled.
    PushButton* firstButtonInView(bool (PushButton::*role)() const) const;

    QString className_;
    int designWidth_;
    int designHeight_;
    SurfaceWidget* surface_;
    PicturePtr backdrop_;
    std::vector<std::unique_ptr<Control>> controls_;
    std::map<QString, Control*> byName_;
    std::unique_ptr<MenuBar> menuBar_;
    std::map<QString, std::function<bool()>> menuHandlers_;
    ControlGate controlGate_;
    MenuGate menuGate_;
    ReturnRule returnRule_;
    bool elastic_ = false;
    bool opened_ = false;
    bool opening_ = false;
    bool hideDuringOpen_ = false;
    bool closed_ = false;
    bool contextual_ = false;
    bool closeBox_ = true;
};

// --- the single instances -----------------------------------------------

Window* findWindow(const QString& className);
void registerWindow(Window* window);
void unregisterWindow(Window* window);
std::vector<Window*> openWindows();
// Closes every window at once (tests, quitting).
void closeAllWindows();

// The window in front: the one the program showed or the user activated
// last, while it is open and in view; else the active one; else nullptr.
Window* frontWindow();

// The application object: handles menu items no window handled.
class Application {
public:
    virtual ~Application() = default;
    virtual bool handleMenu(const QString&) { return false; }
    MenuBar* menuBar() const { return menuBar_; }
    void setMenuBarSpec(const QString& name, const MenuSpec* specs, int count);
    const QString& menuBarName() const { return menuBarName_; }
    const MenuSpec* menuSpecs() const { return specs_; }
    int menuSpecCount() const { return count_; }
private:
    MenuBar* menuBar_ = nullptr;
    QString menuBarName_;
    const MenuSpec* specs_ = nullptr;
    int count_ = 0;
};
Application* app();
void setApp(std::unique_ptr<Application> application);

// Reaching a window that is not open builds, opens and shows it.
template <class W>
W& instance()
{
    if (auto* w = dynamic_cast<W*>(findWindow(W::kClassName)))
        return *w;
    auto* w = new W();
    registerWindow(w);
    w->open();
    return *w;
}

// The window if it is open, else nullptr: never builds one.
template <class W>
W* ifOpen()
{
    return dynamic_cast<W*>(findWindow(W::kClassName));
}

} // namespace plat
