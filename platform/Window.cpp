#include "platform/Window.h"
#include "platform/GuiThread.h"
#include "platform/LongJob.h"
#include "platform/Controls.h"
#include "platform/Graphics.h"

#include <QAbstractEventDispatcher>
#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>
#include <QTimerEvent>

namespace plat {

// The content area: window coordinates are its coordinates.
class SurfaceWidget : public QWidget {
public:
    explicit SurfaceWidget(Window* w) : QWidget(w), window_(w)
    {
        setObjectName(QStringLiteral("surface"));
        // The surface paints its own background (see paintSurface), so the
        // window need not fill what a backdrop then covers.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        window_->paintSurface(p);
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        const bool contextual = e->button() == Qt::RightButton || (e->modifiers() & Qt::ControlModifier);
        const QPoint pos = e->position().toPoint();
        if (!window_->surfaceMouseDown(pos.x(), pos.y(), contextual))
            QWidget::mousePressEvent(e);
    }
private:
    Window* window_;
};

namespace {

// An item view lays out rows added while it was hidden, shows or hides its
// scroll bars and widens its last column on zero timers and queued calls,
// each of which repaints it once more: they run now, until none is left.
void settleItemView(QAbstractItemView* view)
{
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    for (int round = 0; round < 4; ++round) {
        QCoreApplication::sendPostedEvents(view, QEvent::MetaCall);
        bool ran = false;
        for (const QAbstractEventDispatcher::TimerInfo& timer : dispatcher->registeredTimers(view))
            if (timer.interval == 0) {
                QTimerEvent due(timer.timerId);
                QCoreApplication::sendEvent(view, &due);
                ran = true;
            }
        if (!ran)
            return;
    }
}

std::vector<QPointer<Window>>& registry()
{
    static std::vector<QPointer<Window>> windows;
    return windows;
}
std::unique_ptr<Application>& appObject()
{
    static std::unique_ptr<Application> a = std::make_unique<Application>();
    return a;
}
} // namespace

Window* findWindow(const QString& className)
{
    for (const auto& window : registry())
        if (window && !window->closed() && window->className() == className)
            return window;
    return nullptr;
}

void registerWindow(Window* window)
{
    registry().emplace_back(window);
}

void unregisterWindow(Window* window)
{
    auto& windows = registry();
    windows.erase(std::remove_if(windows.begin(), windows.end(),
                                 [window](const QPointer<Window>& entry) { return !entry || entry == window; }),
                  windows.end());
}

namespace {
QPointer<Window>& front()
{
    static QPointer<Window> window;
    return window;
}
} // namespace

Window* frontWindow()
{
    Window* window = front();
    if (!window || window->closed() || !window->isVisible())
        window = qobject_cast<Window*>(QApplication::activeWindow());
    return window && !window->closed() && window->isVisible() ? window : nullptr;
}

std::vector<Window*> openWindows()
{
    std::vector<Window*> out;
    for (const auto& window : registry())
        if (window && !window->closed())
            out.push_back(window);
    return out;
}

void closeAllWindows()
{
    for (Window* window : openWindows())
        window->Close();
}

Application* app() { return appObject().get(); }
void setApp(std::unique_ptr<Application> application) { appObject() = std::move(application); }

void Application::setMenuBarSpec(const QString& name, const MenuSpec* specs, int count)
{
    menuBarName_ = name;
    specs_ = specs;
    count_ = count;
}

// ---- Window ------------------------------------------------------------------

namespace {
// Refuses before the window's first widget is made.
QWidget* noParentOnGuiThread()
{
    requireGuiThread("a window");
    return nullptr;
}
} // namespace

Window::Window(const QString& className, int designWidth, int designHeight)
    : QMainWindow(noParentOnGuiThread()), className_(className), designWidth_(designWidth), designHeight_(designHeight),
      surface_(new SurfaceWidget(this))
{
    setObjectName(className);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setCentralWidget(surface_);
    surface_->setMinimumSize(0, 0);
    resize(designWidth, designHeight);
    // Windows with no menu bar of their own show the application's.
    if (Application* a = app(); a && a->menuSpecs())
        setMenuBar(a->menuBarName(), a->menuSpecs(), a->menuSpecCount());
}

Window::~Window()
{
    unregisterWindow(this);
    // The widgets (and their event routers) go before the controls they call.
    delete takeCentralWidget();
    controls_.clear();
}

QWidget* Window::surface() const { return surface_; }

QString Window::Title() const { return windowTitle(); }
void Window::setTitle(const QString& title) { setWindowTitle(title); }

void Window::Show()
{
    requireGuiThread("showing a window");
    if (opening_) {
        hideDuringOpen_ = false;
        return;
    }
    if (!closed_) {
        const bool appearing = !isVisible();
        show();
        raise();
        // Raised alone, the window would stay behind the active one for the
        // keyboard and for the boxes that follow. With none of ours active
        // there is nothing to come in front of, and asking would only change
        // the window's activation after its first paint and paint it again.
        // Asked, the window system makes it active once it is on the screen,
        // after its first paint: it is active from here on, so that the
        // first paint is already in the active colours and the window
        // system's word changes nothing.
        if (QWidget* active = QApplication::activeWindow(); active && active != this) {
            activateWindow();
            QApplication::setActiveWindow(this);
        }
        front() = this;
        if (appearing)
            settleBeforeFirstPaint();
    }
}

// What showing a window set going is done before the screen asks for its
// first paint, which is then its whole and only one: the layouts' requests,
// each control's first update, and the item views' own follow-up work.
void Window::settleBeforeFirstPaint()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    for (QAbstractItemView* view : findChildren<QAbstractItemView*>())
        if (view->isVisible())
            settleItemView(view);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
}

void Window::Hide()
{
    if (opening_)
        hideDuringOpen_ = true;
    hide();
}

void Window::Close()
{
    if (closed_)
        return;
    if (Event_CancelClose())
        return;
    closed_ = true;
    Event_Close();
    hide();
    unregisterWindow(this);
    deleteLater();
}

void Window::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    Event_Shown();
}

void Window::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        front() = this;
}

void Window::closeEvent(QCloseEvent* event)
{
    // The close box: the window goes as if Close() had been called. A window
    // designed without one is closed by the program only, whatever the
    // window manager offers the user. While a long job walks a window's data
    // the close box waits for it to end.
    event->ignore();
    if (closeBox_ && !longJobRunning())
        Close();
}

void Window::Maximize() { showMaximized(); }
void Window::Restore() { showNormal(); }

int Window::Width() const { return surface_->width(); }
int Window::Height() const { return surface_->height(); }

void Window::setSize(int width, int height)
{
    // The menu bar counts before the window is first shown too.
    QWidget* bar = menuWidget();
    const int extra = bar && !bar->isHidden() ? bar->sizeHint().height() : 0;
    resize(width, height + extra);
}

void Window::setBackdrop(PicturePtr pic)
{
    backdrop_ = std::move(pic);
    surface_->update();
}

void Window::setMouseCursor(Cursor cursor)
{
    switch (cursor) {
    case Cursor::Arrow: QApplication::restoreOverrideCursor(); unsetCursor(); break;
    case Cursor::Wait: setCursor(Qt::WaitCursor); break;
    case Cursor::PointingHand: setCursor(Qt::PointingHandCursor); break;
    case Cursor::IBeam: setCursor(Qt::IBeamCursor); break;
    }
}

void Window::Refresh() { surface_->update(); }

// Qt gathers a window's redraws into one update request, posted to it.
void Window::UpdateNow() { QCoreApplication::sendPostedEvents(this, QEvent::UpdateRequest); }

void Window::setCloseBox(bool on)
{
    closeBox_ = on;
    Qt::WindowFlags flags = windowFlags();
    // Without customising, the window manager draws its default buttons,
    // the close button among them, whatever the hint says.
    if (!on && !(flags & Qt::CustomizeWindowHint))
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint;
    flags.setFlag(Qt::WindowCloseButtonHint, on);
    setWindowFlags(flags);
}

Control* Window::findControl(const QString& name) const
{
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

void Window::controlLookupFailed(const QString& name, const char* type, Control* found) const
{
    if (!found)
        qFatal("%s has no control named %s", qPrintable(className_), qPrintable(name));
    qFatal("%s.%s is a %s, not %s", qPrintable(className_), qPrintable(name), kindName(found->kind()), type);
}

void Window::addControl(std::unique_ptr<Control> control)
{
    if (byName_.count(control->Name()))
        qFatal("%s has two controls named %s", qPrintable(className_), qPrintable(control->Name()));
    byName_[control->Name()] = control.get();
    controls_.push_back(std::move(control));
}

void Window::push(const QString& buttonName)
{
    ctl<PushButton>(buttonName).Push();
}

void Window::setMenuBar(const QString& name, const MenuSpec* specs, int count)
{
    QPointer<Window> self(this);
    menuBar_ = std::make_unique<MenuBar>(name, specs, count, this, [self](const QString& item) {
        return self ? self->dispatchMenu(item) : false;
    });
    QMainWindow::setMenuBar(menuBar_->bar());
}

MenuItem& Window::menuItem(const QString& name) const
{
    MenuItem* item = menuBar_ ? menuBar_->item(name) : nullptr;
    if (!item)
        qFatal("%s has no menu item %s", qPrintable(className_), qPrintable(name));
    return *item;
}

void Window::addMenuHandler(const QString& itemName, std::function<bool()> handler)
{
    menuHandlers_[itemName] = std::move(handler);
}

namespace {

// The standard Edit items act on the window's focused text field when
// neither the window nor the application handles them.
bool standardEdit(QWidget* focus, const QString& item)
{
    if (auto* line = qobject_cast<QLineEdit*>(focus)) {
        if (item == QLatin1String("EditUndo")) line->undo();
        else if (item == QLatin1String("EditCut")) line->cut();
        else if (item == QLatin1String("EditCopy")) line->copy();
        else if (item == QLatin1String("EditPaste")) line->paste();
        else if (item == QLatin1String("EditClear")) line->del();
        else return false;
        return true;
    }
    if (auto* text = qobject_cast<QTextEdit*>(focus)) {
        if (item == QLatin1String("EditUndo")) text->undo();
        else if (item == QLatin1String("EditCut")) text->cut();
        else if (item == QLatin1String("EditCopy")) text->copy();
        else if (item == QLatin1String("EditPaste")) text->paste();
        else if (item == QLatin1String("EditClear")) {
            if (!text->isReadOnly())
                text->textCursor().removeSelectedText();
        } else return false;
        return true;
    }
    return false;
}

} // namespace

void Window::setEventGate(ControlGate controls, MenuGate menus)
{
    controlGate_ = std::move(controls);
    menuGate_ = std::move(menus);
}

// A command the gate holds back counts as handled: nothing else runs it.
bool Window::dispatchMenu(const QString& itemName)
{
    if (menuGate_ && !menuGate_(itemName))
        return true;
    if (auto it = menuHandlers_.find(itemName); it != menuHandlers_.end() && it->second()) {
        return true;
    }
    if (app() && app()->handleMenu(itemName))
        return true;
    return standardEdit(focusWidget(), itemName);
}

void Window::open()
{
    opening_ = true;
    for (auto& control : controls_)
        control->recordDesign();
    for (auto& control : controls_)
        if (control->Open)
            control->Open();
    Event_Open();
    opening_ = false;
    if (closed_)
        return;
    opened_ = true;
    if (elastic_)
        rescale();
    if (!hideDuringOpen_)
        Show();
}

void Window::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (!opened_)
        return;
    // The controls take their new sizes first: the handlers draw to them.
    if (elastic_)
        rescale();
    Event_Resizing();
    Event_Resized();
}

void Window::rescale()
{
    if (designWidth_ <= 0 || designHeight_ <= 0)
        return;
    const double scaleX = double(surface_->width()) / designWidth_;
    const double scaleY = double(surface_->height()) / designHeight_;
    for (auto& control : controls_)
        control->applyScale(scaleX, scaleY);
}

void Window::paintSurface(QPainter& painter)
{
    const bool covered = paintCoversSurface();
    const QImage* backdrop = backdrop_ && !covered ? &backdrop_->image() : nullptr;
    const bool backdropCovers = backdrop && !backdrop->hasAlphaChannel() && backdrop->width() >= surface_->width()
                                && backdrop->height() >= surface_->height();
    if (!covered && !backdropCovers)
        painter.fillRect(surface_->rect(), surface_->palette().window());
    if (backdrop)
        painter.drawImage(0, 0, *backdrop);
    Graphics g(&painter, surface_->width(), surface_->height());
    Event_Paint(g);
}

bool Window::surfaceMouseDown(int x, int y, bool contextual)
{
    contextual_ = contextual;
    const bool taken = Event_MouseDown(x, y);
    contextual_ = false;
    return taken;
}

Control* Window::focusedControl() const
{
    // The focus may sit in a part of a control (a combo box's line, a list's
    // viewport): the nearest control up from it holds it.
    for (const QWidget* focus = focusWidget(); focus && focus != surface_; focus = focus->parentWidget())
        for (const auto& control : controls_)
            if (control->widget() == focus)
                return control.get();
    return nullptr;
}

namespace {
bool inView(const PushButton& button)
{
    return button.button()->isVisible() && button.button()->isEnabled();
}
} // namespace

PushButton* Window::firstButtonInView(bool (PushButton::*role)() const) const
{
    for (const auto& control : controls_) {
        auto* button = dynamic_cast<PushButton*>(control.get());
        if (button && (button->*role)() && inView(*button))
            return button;
    }
    return nullptr;
}

PushButton* Window::standardReturn(Control* focused) const
{
    if (!focused)
        return firstButtonInView(&PushButton::Default);
    switch (focused->kind()) {
    case Kind::PushButton: {
        // Space presses any button; Return only a default one.
        auto* button = static_cast<PushButton*>(focused);
        return button->Default() ? button : nullptr;
    }
    case Kind::TextField:
    case Kind::TextArea:
    case Kind::MagicSpellerTA:
    case Kind::ComboBox: return firstButtonInView(&PushButton::Default);
    default: return nullptr;
    }
}

void Window::answerReturn(Control* focused)
{
    PushButton* button = returnRule_ ? returnRule_(focused) : standardReturn(focused);
    if (button && inView(*button))
        button->Push();
}

void Window::keyPressEvent(QKeyEvent* event)
{
    const QString key = event->text();
    if (Event_KeyDown(key))
        return;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        answerReturn(focusedControl());
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        if (PushButton* cancel = firstButtonInView(&PushButton::Cancel)) {
            cancel->Push();
            return;
        }
    }
    QMainWindow::keyPressEvent(event);
}

} // namespace plat
