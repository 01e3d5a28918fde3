// The window benches' helpers.
#include "app/WindowLinks.h"
#include "WindowBench.h"
#include "BenchSupport.h"
#include "contents/MenuBar1.h"
#include "contents/frmContents.h"
#include "platform/Controls.h"
#include "data/Database.h"
#include "platform/Window.h"
#include "platform/testing/Fakes.h"
#include "platform/testing/Headless.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTreeWidget>
#include <QtGui/qguiapplication_platform.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWindow>
#include <QPushButton>
#include <QStandardPaths>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <csignal>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace benchsupport {

// Sets up and measures the window benches: it builds banks with some history, clicks like a user,
// and times how long a window takes to paint. A bank is prepared once, and linkBank makes the
// program's bank path a symlink to it. clickAt sends real X pointer input through XTest when the
// program runs on X, and posts Qt mouse events otherwise. PaintLog filters every application
// event, counts the paint passes of the watched window, and calls back after the first pass or
// after a quiet spell. Call watch before the step and whenQuiet, whenPainted or settle after it.
// startHeadless must run before any window opens.
QString preparedBank(int questions, const QString& lastChapter)
{
    const QString path = syntheticBank(questions, kChapters);
    // Spaces are dropped from the chapter, so "Chapter 7" gives "<bank>.Chapter7.prepared".
    const QString prepared = path + QStringLiteral(".%1.prepared").arg(QString(lastChapter).remove(QLatin1Char(' ')));
    if (!QFile::exists(prepared)) {
        QFile::copy(path, prepared);
        addHistory(prepared, lastChapter);
    }
    return prepared;
}

void addHistory(const QString& path, const QString& lastChapter)
{
    data::Database db(path);
    // The updates run in order and stop at the first one that fails. Every tenth ID is marked
    // Remember, and every thirtieth also gets X and Elephant, so ID 30 carries all three marks.
    const bool written =
        db.Connect() && db.SQLExecute(QStringLiteral("UPDATE Questions SET Remember = 'X' WHERE ID % 10 = 0"))
        && db.SQLExecute(QStringLiteral("UPDATE Questions SET X = 'X', Elephant = 'X' WHERE ID % 30 = 0"))
        && db.SQLExecute(QStringLiteral("UPDATE Settings1 SET Chapter = ?, Score = '72', skin = 'Quillmoor 2', "
                                        "state = 'Use Answer Button'"),
                         {lastChapter})
        && db.SQLExecute(QStringLiteral("UPDATE Chapters SET Line = '85' WHERE Chapter = 'Chapter 7'"));
    if (!written)
        qFatal("the bench bank's history could not be written: %s", qPrintable(db.ErrorMessage()));
}

void linkBank(const QString& file)
{
    const QString target = data::bankPath();
    QDir().mkpath(QFileInfo(target).path());
    // QFile::link does not replace an existing file, so the old target is removed first. The
    // absolute path keeps the link valid whatever the working directory is.
    QFile::remove(target);
    QFile::link(QFileInfo(file).absoluteFilePath(), target);
}

void paintNow(plat::Window& window)
{
    // Pending events such as layout and show are handled first, so the synchronous repaint draws
    // the window as it currently stands.
    QCoreApplication::processEvents();
    window.repaint();
}

void chooseSkin(frmContents& contents, const QString& name)
{
    plat::PopupMenu& popup = contents.cmbSkin();
    // An absent name leaves the popup unchanged. With duplicate names the last match wins.
    for (int i = 0; i < popup.ListCount(); ++i)
        if (popup.List(i) == name)
            popup.setListIndex(i);
}

namespace {

// The X server's test extension, reached where the program runs on X: its
// library has no header here, so its two calls are declared as it declares
// them, and Xlib's flush beside them.
struct XTest {
    using Motion = int (*)(Display*, int screen, int x, int y, unsigned long delay);
    using Button = int (*)(Display*, unsigned button, int press, unsigned long delay);
    using Flush = int (*)(Display*);
    Display* display = nullptr;
    Motion motion = nullptr;
    Button button = nullptr;
    Flush flush = nullptr;
};

const XTest& xtest()
{
    // The lookup runs once per process. Off X the native interface is null, so display stays null
    // and clickAt falls back to posted events.
    static const XTest found = [] {
        XTest x;
        const auto* native = qApp->nativeInterface<QNativeInterface::QX11Application>();
        void* library = native ? ::dlopen("libXtst.so.6", RTLD_NOW) : nullptr;
        void* xlib = native ? ::dlopen("libX11.so.6", RTLD_NOW) : nullptr;
        if (!library || !xlib)
            return x;
        x.motion = reinterpret_cast<XTest::Motion>(::dlsym(library, "XTestFakeMotionEvent"));
        x.button = reinterpret_cast<XTest::Button>(::dlsym(library, "XTestFakeButtonEvent"));
        x.flush = reinterpret_cast<XTest::Flush>(::dlsym(xlib, "XFlush"));
        // The display is set only when all three symbols resolved, so callers need to test only
        // display.
        if (x.motion && x.button && x.flush)
            x.display = native->display();
        return x;
    }();
    return found;
}

// Notes the release of a click on the widget.
class ReleaseSeen : public QObject {
public:
    // A QPointer lets the destructor skip removing the filter if the widget was deleted in the
    // meantime.
    explicit ReleaseSeen(QWidget* widget) : widget_(widget) { widget->installEventFilter(this); }
    ~ReleaseSeen() override
    {
        if (widget_)
            widget_->removeEventFilter(this);
    }
    bool seen = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease)
            seen = true;
        // Returning false lets the release still reach the widget, so the click acts as usual.
        return false;
    }

private:
    QPointer<QWidget> widget_;
};

} // namespace

double clickAt(QWidget* widget, QPoint at)
{
    const ReleaseSeen release(widget);
    double pressed = 0;
    if (const XTest& x = xtest(); x.display) {
        // mapToGlobal gives logical coordinates, while the X server needs device pixels. With a
        // ratio of 2, a global point of (100, 50) becomes (200, 100).
        const QPoint onScreen = widget->mapToGlobal(at) * widget->devicePixelRatio();
        x.motion(x.display, -1, onScreen.x(), onScreen.y(), 0);
        x.flush(x.display);
        // The pointer is over the widget before the press, as the hand brings it there.
        QElapsedTimer moving;
        moving.start();
        // The wait gives up after 500 ms even if the pointer never enters the widget.
        while (!widget->underMouse() && moving.elapsed() < 500)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        QCoreApplication::processEvents();
        // The time is taken just before the press is sent, so the measured click includes the trip
        // through the X server.
        pressed = wallMs();
        x.button(x.display, 1, 1, 0);
        x.button(x.display, 1, 0, 0);
        x.flush(x.display);
    } else {
        // The events are posted rather than sent, so they are delivered inside the waiting loop
        // below, as real input would be.
        const QPointF local(at);
        const QPointF global(widget->mapToGlobal(at));
        pressed = wallMs();
        QCoreApplication::postEvent(widget, new QMouseEvent(QEvent::MouseButtonPress, local, local, global, Qt::LeftButton,
                                                            Qt::LeftButton, Qt::NoModifier));
        QCoreApplication::postEvent(widget, new QMouseEvent(QEvent::MouseButtonRelease, local, local, global,
                                                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    }
    QElapsedTimer waited;
    waited.start();
    // The loop waits at most 5 s for the release. The press time is returned either way.
    while (!release.seen && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return pressed;
}

double clickRow(plat::Listbox& list, int row)
{
    QTreeWidget* tree = list.tree();
    // The point is the centre of the row's rectangle in viewport coordinates, which is the widget
    // clickAt receives.
    const QRect place = tree->visualItemRect(tree->topLevelItem(row));
    return clickAt(tree->viewport(), place.center());
}

void dropClosedWindows()
{
    // Objects queued with deleteLater are deleted now, and whatever their deletion posted is then
    // handled.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

BareWindow::BareWindow(int width, int height, const QStringList& rows)
{
    resize(width, height);
    auto* button = new QPushButton(QStringLiteral("Load Chapter"), this);
    button->setGeometry(10, 10, 120, 24);
    auto* edit = new QLineEdit(this);
    edit->setGeometry(140, 10, 200, 24);
    list_ = new QListWidget(this);
    // The list fills a third of the width below the button row, so 1280x778 gives a 426x724 list
    // at (10, 44).
    list_->setGeometry(10, 44, width / 3, height - 54);
    list_->addItems(rows);
}

void BareWindow::setSkin(const QImage& picture, const QColor& rows, const QColor& text)
{
    picture_ = picture;
    QPalette colours = list_->palette();
    colours.setColor(QPalette::Base, rows);
    colours.setColor(QPalette::Text, text);
    list_->setPalette(colours);
    update();
}

void BareWindow::paintEvent(QPaintEvent* event)
{
    // Until setSkin supplies a picture, the window paints as a plain widget.
    if (picture_.isNull()) {
        QWidget::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The picture is scaled with smoothing over the whole window.
    painter.drawImage(rect(), picture_);
}

namespace {
// Only one floor window exists at a time, and assigning a new one deletes the previous one.
std::unique_ptr<QWidget> floorShown;
} // namespace

void showBareWindow(PaintLog& log, int width, int height, const QStringList& rows)
{
    floorShown = std::make_unique<BareWindow>(width, height, rows);
    log.watch(floorShown.get());
    floorShown->show();
}

void showEmptyWindow(PaintLog& log, int width, int height)
{
    floorShown = std::make_unique<QWidget>();
    floorShown->resize(width, height);
    log.watch(floorShown.get());
    floorShown->show();
}

void closeFloor()
{
    floorShown.reset();
    QCoreApplication::processEvents();
}

void bareWindow(int width, int height, const QStringList& rows)
{
    PaintLog log;
    showBareWindow(log, width, height, rows);
    log.settle();
    closeFloor();
}

void emptyWindow(int width, int height)
{
    PaintLog log;
    showEmptyWindow(log, width, height);
    log.settle();
    closeFloor();
}

void makeActive(QWidget* window)
{
    window->activateWindow();
    QElapsedTimer waited;
    waited.start();
    while (QApplication::activeWindow() != window && waited.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
}

Side untilPainted(std::function<double(PaintLog&)> step, std::function<void()> prepare, std::function<void()> finish)
{
    // The state is shared so that run, ended and started all see what the last run recorded after
    // untilPainted has returned.
    auto log = std::make_shared<PaintLog>();
    auto passes = std::make_shared<PaintLog::Passes>();
    auto started = std::make_shared<double>(0);
    Side side;
    side.run = [log, passes, started, step = std::move(step)] {
        *started = step(*log);
        const double returned = wallMs();
        *passes = log->settle();
        // If the step painted nothing, the side ends when the step returned, rather than at zero.
        if (passes->count == 0)
            passes->lastEnd = returned;
    };
    side.prepare = std::move(prepare);
    side.finish = std::move(finish);
    side.ended = [passes] { return passes->lastEnd; };
    side.started = [started] { return *started; };
    return side;
}

void PaintLog::watch(QWidget* window)
{
    watch([window](const QWidget* w) { return w == window; });
}

void PaintLog::watchNamed(const QString& name)
{
    watch([name](const QWidget* w) { return w->objectName() == name; });
}

void PaintLog::watch(std::function<bool(const QWidget*)> isWindow)
{
    // Each watch resets the ignored controls, the passes and any pending callback, so one log
    // follows one step at a time.
    isWindow_ = std::move(isWindow);
    ignored_.clear();
    passes_ = {};
    then_ = nullptr;
    qApp->installEventFilter(this);
}

void PaintLog::whenQuiet(int quietMs, std::function<void(const Passes&)> then)
{
    then_ = std::move(then);
    quietMs_ = quietMs;
    // If passes were seen before the call, the quiet wait starts now. Otherwise it starts at the
    // first pass, so a window that never paints never triggers the callback.
    if (passes_.count > 0)
        restartQuiet();
}

void PaintLog::whenPainted(std::function<void(const Passes&)> then)
{
    then_ = std::move(then);
    // A negative quiet time marks the callback as firing after the first pass.
    quietMs_ = -1;
}

PaintLog::Passes PaintLog::settle(int quietMs)
{
    QEventLoop loop;
    Passes seen;
    bool done = false;
    whenQuiet(quietMs, [&](const Passes& passes) {
        seen = passes;
        done = true;
        loop.quit();
    });
    // settle starts the wait even without a pass, so it returns after quietMs with a count of 0.
    if (passes_.count == 0)
        restartQuiet();
    if (!done)
        loop.exec();
    return seen;
}

bool PaintLog::eventFilter(QObject* object, QEvent* event)
{
    if (!isWindow_)
        return false;
    if (event->type() == QEvent::Paint) {
        auto* widget = qobject_cast<QWidget*>(object);
        // Paint regions from any widget inside the window being synced are collected in that
        // window's coordinates.
        if (widget && widget->window() == syncing_) {
            const QPoint offset = widget->mapTo(syncing_, QPoint(0, 0));
            painted_ += static_cast<QPaintEvent*>(event)->region().translated(offset);
        }
        return false;
    }
    // Only an UpdateRequest or an Expose starts a pass. Nested ones that arrive during a sync pass
    // through and count as part of it.
    if ((event->type() != QEvent::UpdateRequest && event->type() != QEvent::Expose) || syncing_)
        return false;
    QWidget* window = watchedWindowOf(object);
    if (!window)
        return false;
    // Handled here, to know when it ends; a sync within it is part of it.
    syncing_ = window;
    painted_ = QRegion();
    // The event is dispatched here, and true is returned so it is not delivered twice. The paints
    // it triggers synchronously land in painted_.
    object->event(event);
    syncing_ = nullptr;
    QRegion counted = painted_;
    // Ignored controls are cut out of the region, so a pass that painted only the stopwatch does
    // not count.
    for (const QString& name : ignored_)
        if (const QWidget* control = window->findChild<QWidget*>(name))
            counted -= QRect(control->mapTo(window, QPoint(0, 0)), control->size());
    if (!counted.isEmpty())
        passDone(window);
    return true;
}

QWidget* PaintLog::watchedWindowOf(QObject* object) const
{
    if (auto* widget = qobject_cast<QWidget*>(object))
        return widget->isWindow() && isWindow_(widget) ? widget : nullptr;
    // An Expose arrives at the QWindow, so it is mapped back to the top-level widget that owns it.
    if (object->isWindowType())
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->windowHandle() == object && isWindow_(widget))
                return widget;
    return nullptr;
}

void PaintLog::passDone(const QWidget* window)
{
    passes_.lastEnd = wallMs();
    if (++passes_.count == 1)
        passes_.firstEnd = passes_.lastEnd;
    long long area = 0;
    // Painting 640x778 of a 1280x778 window gives a share of 50.
    for (const QRect& r : painted_.intersected(window->rect()))
        area += static_cast<long long>(r.width()) * r.height();
    // The floor of 1 avoids dividing by zero on a window of size zero.
    const long long whole = std::max(1LL, static_cast<long long>(window->width()) * window->height());
    passes_.sharePercent.push_back(static_cast<int>(std::lround(100.0 * area / whole)));
    if (!then_)
        return;
    // The first-pass callback runs on the next event-loop turn, outside the event filter.
    if (quietMs_ < 0)
        QTimer::singleShot(0, this, [this] { finish(); });
    else
        restartQuiet();
}

void PaintLog::restartQuiet()
{
    const int count = passes_.count;
    // Every pass schedules a new timer and older timers find the count changed, so the callback
    // fires quietMs after the last pass.
    QTimer::singleShot(quietMs_, this, [this, count] {
        if (then_ && passes_.count == count)   // else a later pass restarted the wait
            finish();
    });
}

void PaintLog::finish()
{
    if (!then_)
        return;
    // The filter is cleared before the callback runs, so the callback can call watch again to
    // chain the next step.
    isWindow_ = nullptr;
    qApp->removeEventFilter(this);
    // then_ is taken out before the call, so a callback registered inside it is not overwritten.
    auto then = std::move(then_);
    then_ = nullptr;
    then(passes_);
}

namespace {

// Xvfb on the first free display number, waited for until it takes
// connections; its number, or -1 where there is no Xvfb or it did not start.
int startXvfb()
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty())
        return -1;
    // Display numbers 90 to 199 are tried, skipping any that already has a socket or a lock file.
    for (int number = 90; number < 200; ++number) {
        const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(number);
        if (QFileInfo::exists(socket) || QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)))
            continue;
        const QByteArray program = QFile::encodeName(xvfb);
        const QByteArray display = ':' + QByteArray::number(number);
        const pid_t pid = fork();
        if (pid == 0) {
            // In the child, output goes to /dev/null before exec. Exit code 127 means the exec
            // failed.
            const int null = ::open("/dev/null", O_RDWR);
            ::dup2(null, 1);
            ::dup2(null, 2);
            ::execl(program.constData(), program.constData(), display.constData(), "-screen", "0", "1600x1200x24", "-nolisten",
                    "tcp", "-noreset", static_cast<char*>(nullptr));
            std::_Exit(127);
        }
        if (pid < 0)
            return -1;
        // The loop waits up to 100 × 100 ms, which is 10 s, for the server's socket.
        for (int i = 0; i < 100 && !QFileInfo::exists(socket); ++i)
            ::usleep(100 * 1000);
        if (!QFileInfo::exists(socket)) {
            ::kill(pid, SIGTERM);
            ::waitpid(pid, nullptr, 0);
            return -1;
        }
        // The server runs until the summary, then it is terminated and reaped.
        atSummary([pid] {
            ::kill(pid, SIGTERM);
            ::waitpid(pid, nullptr, 0);
        });
        return number;
    }
    return -1;
}

} // namespace

std::string startHeadless(int& argc, char** argv, bool onDisplay)
{
    // The offscreen platform's notes on what it cannot do would litter the table.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type >= QtCriticalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    // The static object keeps the headless home alive for the whole process. Its folder is removed
    // at the summary.
    static plat::testing::HeadlessHome home;
    removeAtSummary(home.path());
    std::string shownOn = "display: Qt's offscreen platform (painting is done, nothing is shown)";
    if (onDisplay) {
        if (const int number = startXvfb(); number >= 0) {
            // Both variables must be set before QApplication is constructed, because that is when
            // the platform is chosen.
            qputenv("DISPLAY", QByteArray(":") + QByteArray::number(number));
            qputenv("QT_QPA_PLATFORM", "xcb");
            shownOn = QStringLiteral("display: Xvfb :%1, started before the first window").arg(number).toStdString();
        } else {
            shownOn = "display: no Xvfb on this machine; Qt's offscreen platform instead (painting is done, "
                      "nothing is shown)";
        }
    }
    // As a static, only the first call constructs the application. argc is taken by reference
    // because QApplication keeps a reference to it.
    static QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    [[maybe_unused]] static plat::testing::Fakes fakes = plat::testing::installFakes();
    app::installWindowLinks();
    contents::installMenuBar1();
    return shownOn;
}

} // namespace benchsupport
