/*
 * Turns a FrameSpec into Qt window flags, sizes the window so its content area has the designed
 * size below any shown menu bar, and centres it on the primary screen. applyFrame sets the flags
 * before sizing and placing, and centreOnScreen runs last, once the final size is known. A
 * resizable window gets a minimum size and can grow; any other window is fixed at that size.
 */
#include "platform/WindowFrame.h"
#include "platform/Window.h"

#include <QGuiApplication>
#include <QScreen>

namespace plat {

namespace {

Qt::WindowFlags flagsFor(const FrameSpec& spec)
{
    Qt::WindowFlags flags = spec.frameType == 3 ? Qt::Tool : spec.frameType == 11 ? Qt::Dialog : Qt::Window;
    flags |= Qt::CustomizeWindowHint;
    // A floating window without boxes has no title bar at all.
    const bool titleBar = spec.frameType != 3 || spec.closeBox || spec.minimiseBox || spec.maximiseBox;
    if (titleBar)
        flags |= Qt::WindowTitleHint;
    if (spec.closeBox)
        flags |= Qt::WindowCloseButtonHint;
    if (spec.minimiseBox)
        flags |= Qt::WindowMinimizeButtonHint;
    // A fixed-size window gets no maximise box even when the spec asks for one.
    if (spec.maximiseBox && spec.resizable)
        flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

} // namespace

void applyFrame(Window& window, const FrameSpec& spec)
{
    window.setWindowFlags(flagsFor(spec));
    QWidget* bar = window.menuWidget();
    if (bar)
        bar->setVisible(spec.menuBarShown);
    // The designed size is the content area's; the menu bar comes on top.
    const int barHeight = bar && spec.menuBarShown ? bar->sizeHint().height() : 0;
    const QSize size(window.designWidth(), window.designHeight() + barHeight);
    if (spec.resizable) {
        window.setMinimumSize(spec.minWidth, spec.minHeight + barHeight);
        window.resize(size);
    } else {
        window.setFixedSize(size);
    }
    centreOnScreen(window);
}

void centreOnScreen(Window& window)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // expandedTo takes the larger of the frame and client sizes in each dimension, so the centring
    // never uses a size smaller than the window itself.
    const QSize size = window.frameGeometry().size().expandedTo(window.size());
    // A window larger than the area is pinned to its top-left: an area 1000 wide and a window 1200
    // wide give (1000 - 1200) / 2 = -100, which is clamped to 0.
    window.move(area.x() + std::max(0, (area.width() - size.width()) / 2),
                area.y() + std::max(0, (area.height() - size.height()) / 2));
}

} // namespace plat
