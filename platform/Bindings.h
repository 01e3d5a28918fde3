#pragma once
#include "platform/Control.h"
#include "platform/Controls.h"
#include "platform/Window.h"
#include <QString>
#include <variant>

namespace plat {

enum class Ev {
    Action, Change, Open, MouseDown, MouseEnter, DoubleClick, DropObject, KeyDown, KeyUp,
    LostFocus, GotFocus, Paint, MouseUp, MouseDrag,
    ContextualMenu,   // the spell-checking text area's contextual menu: bool(QMenu*, x, y)
};

// One line of a window's event table: the control, the event and the
// window's handler for it, named <control>_<Event>.
template <class W>
struct Binding {
    using Plain = void (W::*)();
    using Mouse = bool (W::*)(int, int);
    using MouseMove = void (W::*)(int, int);
    using Key = bool (W::*)(const QString&);
    using KeyUpFn = void (W::*)(const QString&);
    using PaintFn = void (W::*)(Graphics&);
    using Drop = void (W::*)(const QString&, int);
    using MenuFn = bool (W::*)(QMenu*, int, int);

    const char* control;
    Ev event;
    std::variant<Plain, Mouse, MouseMove, Key, KeyUpFn, PaintFn, Drop, MenuFn> handler;
};

template <class W>
void bindOne(W& w, const Binding<W>& b)
{
    Control* c = w.findControl(QString::fromLatin1(b.control));
    if (!c)
        qFatal("event table names unknown control %s", b.control);
    std::visit([&](auto fn) {
        using F = decltype(fn);
        if constexpr (std::is_same_v<F, typename Binding<W>::Plain>) {
            auto call = [&w, fn] { (w.*fn)(); };
            switch (b.event) {
            case Ev::Action: c->Action = call; break;
            case Ev::Change: c->Change = call; break;
            case Ev::Open: c->Open = call; break;
            case Ev::MouseEnter: c->MouseEnter = call; break;
            case Ev::DoubleClick: c->DoubleClick = call; break;
            case Ev::LostFocus: c->LostFocus = call; break;
            case Ev::GotFocus: c->GotFocus = call; break;
            default: qFatal("event %d of %s takes arguments", int(b.event), b.control);
            }
        } else if constexpr (std::is_same_v<F, typename Binding<W>::Mouse>) {
            c->MouseDown = [&w, fn](int x, int y) { return (w.*fn)(x, y); };
        } else if constexpr (std::is_same_v<F, typename Binding<W>::MouseMove>) {
            auto call = [&w, fn](int x, int y) { (w.*fn)(x, y); };
            if (b.event == Ev::MouseUp)
                c->MouseUp = call;
            else
                c->MouseDrag = call;
        } else if constexpr (std::is_same_v<F, typename Binding<W>::Key>) {
            c->KeyDown = [&w, fn](const QString& k) { return (w.*fn)(k); };
        } else if constexpr (std::is_same_v<F, typename Binding<W>::KeyUpFn>) {
            c->KeyUp = [&w, fn](const QString& k) { (w.*fn)(k); };
        } else if constexpr (std::is_same_v<F, typename Binding<W>::PaintFn>) {
            c->Paint = [&w, fn](Graphics& g) { (w.*fn)(g); };
        } else if constexpr (std::is_same_v<F, typename Binding<W>::Drop>) {
            c->DropObject = [&w, fn](const QString& item, int action) { (w.*fn)(item, action); };
        } else {
            auto* area = dynamic_cast<MagicSpellerTA*>(c);
            if (!area)
                qFatal("%s has no contextual-menu event", b.control);
            area->setContextualMenuHandler([&w, fn](QMenu* menu, int x, int y) { return (w.*fn)(menu, x, y); });
        }
    }, b.handler);
}

template <class W, int N>
void bindEvents(W& w, const Binding<W> (&table)[N])
{
    for (const auto& b : table)
        bindOne(w, b);
}

// A window's menu handler table: item name and handler (returns handled).
template <class W>
struct MenuHandler {
    const char* item;
    bool (W::*handler)();
};

template <class W, int N>
void addMenuHandlers(W& w, const MenuHandler<W> (&table)[N])
{
    for (const auto& h : table) {
        auto fn = h.handler;
        w.addMenuHandler(QString::fromLatin1(h.item), [&w, fn] { return (w.*fn)(); });
    }
}

} // namespace plat
