#pragma once
// What the window benches share: a bank with some history, putting a bank
// where the program looks for it, painting a window as the screen would and
// dropping closed windows between runs.
#include <QImage>
#include <QObject>
#include <QPoint>
#include <QRegion>
#include <QString>
#include <QStringList>
#include <QWidget>
#include "BenchSupport.h"
#include <functional>
#include <string>
#include <vector>

class QListWidget;
class frmContents;

namespace plat {
class Listbox;
class Window;
}

namespace benchsupport {

constexpr int kChapters = 20;

class PaintLog;

// A bank of `questions` with some history: a tenth of the questions answered,
// a third of those wrongly, a last session on `lastChapter`, a high score on
// Chapter 7, and the answer mode "Use Answer Button".
QString preparedBank(int questions, const QString& lastChapter);
// Gives the bank file at `path` that history.
void addHistory(const QString& path, const QString& lastChapter);

// Points the program's bank path at `file` (a link: nothing is copied).
void linkBank(const QString& file);

// Delivers what is pending and paints the window at once, children included.
void paintNow(plat::Window& window);
void dropClosedWindows();
// Chooses the skin of that name in the contents window's popup, as the user
// does: the popup's Change handler runs.
void chooseSkin(frmContents& contents, const QString& name);

// A left click at `at` in `widget`'s own coordinates, as the user makes it.
// On an X display it goes through the X server: its test extension moves the
// pointer there and presses and releases the button as the mouse does, and
// the program reads the click from the display through its event loop.
// Offscreen (no server to go through) the press and release are posted to
// the event loop. Returns once the release has been delivered (what the
// click set going may still be pending), with the time of the press in
// wallMs() terms.
double clickAt(QWidget* widget, QPoint at);
// A click on row `row` of a list, in the middle of the row.
double clickRow(plat::Listbox& list, int row);

// The floor of the contents window's figures: a bare Qt window holding a
// button, a line edit and a list of `rows`, painting a picture stretched
// over itself once it is given one (a skin's plain equivalent).
class BareWindow : public QWidget {
public:
    BareWindow(int width, int height, const QStringList& rows);
    // The picture stretched behind the controls, and the list's row and text
    // colours; the window repaints at the next turn of the event loop.
    void setSkin(const QImage& picture, const QColor& rows, const QColor& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
    QListWidget* list_;
};

// How long a window must stay unpainted before the step that painted it
// counts as done.
constexpr int kQuietMs = 400;
// The drill window's stopwatch, which shows each second whatever the step.
const QStringList kStopwatch = {QStringLiteral("txtTimer2")};

// The floors of the window figures, shown in a side's step and closed after
// it (closeFloor, untimed): that bare window; an empty window of that size.
void showBareWindow(PaintLog& log, int width, int height, const QStringList& rows);
void showEmptyWindow(PaintLog& log, int width, int height);
void closeFloor();
// Qt's first window, fonts and pictures paid, untimed, on both sides: those
// floors shown, painted to their last and closed.
void bareWindow(int width, int height, const QStringList& rows);
void emptyWindow(int width, int height);

// Makes the window active as a window manager makes a window the user
// clicks in (a display without one leaves every window inactive), and
// waits for it, or 2 s.
void makeActive(QWidget* window);

// The paint passes of one window. A pass is one sync of the window to the
// screen (an expose or an update request handled: its controls painted into
// the window's buffer and the buffer handed to the display), timed from
// outside it; one in which nothing was painted does not count. Watching
// starts before the step that paints, which may paint at once; the step is
// done once no pass has come for a while, so a window that paints again and
// again counts every pass, and the step's time ends with the last one.
class PaintLog : public QObject {
public:
    struct Passes {
        int count = 0;
        double firstEnd = 0;   // wallMs() at the end of the first pass
        double lastEnd = 0;
        std::vector<int> sharePercent;   // of the window's area, each pass
    };

    void watch(QWidget* window);
    // A window not built yet, found by its name once it paints.
    void watchNamed(const QString& name);
    // A pass that paints nothing but these controls (a clock that ticks
    // whatever the step) is not the step's.
    void ignore(const QStringList& controls) { ignored_ = controls; }
    // Runs `then` once the window has painted and no pass has followed for
    // `quietMs`.
    void whenQuiet(int quietMs, std::function<void(const Passes&)> then);
    // Runs `then` at the next turn of the event loop after the next pass.
    void whenPainted(std::function<void(const Passes&)> then);
    // Delivers events until no pass has come for `quietMs` (counted from
    // the call where none has come yet), then stops watching; gives the
    // passes seen.
    Passes settle(int quietMs = kQuietMs);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void watch(std::function<bool(const QWidget*)> isWindow);
    QWidget* watchedWindowOf(QObject* object) const;
    void passDone(const QWidget* window);
    void restartQuiet();
    void finish();

    std::function<bool(const QWidget*)> isWindow_;
    QStringList ignored_;
    QWidget* syncing_ = nullptr;
    QRegion painted_;
    Passes passes_;
    int quietMs_ = -1;   // -1: then_ runs right after the next pass
    std::function<void(const Passes&)> then_;
};

// A side of a window figure, timed to the window's last paint, on the
// display when the process has one: `step` starts watching the window (or
// the name of one it builds) in the log it is given and does what the user
// does; then events are delivered until no pass has come for kQuietMs, and
// the figure ends with the last pass (where nothing was painted, where the
// step returned). It starts when the side starts, or when `step` says (the
// press of a click) by returning that time in wallMs() terms; 0 for the
// side's start.
Side untilPainted(std::function<double(PaintLog&)> step, std::function<void()> prepare = [] {},
                  std::function<void()> finish = [] {});

// Starts a headless process with the fakes installed and the contents
// window's menu bar ready; the objects live until the process ends. With
// `onDisplay`, the windows are shown on a virtual X display (Xvfb, started
// here and stopped at the summary) as the user's are, where Xvfb is
// installed; else on Qt's offscreen platform. Returns the line that says which.
std::string startHeadless(int& argc, char** argv, bool onDisplay = false);

} // namespace benchsupport
