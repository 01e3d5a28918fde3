/*
 * Wires a window's event tables to its controls. Each Binding names a control, an event and a
 * member function. bindOne picks the control's callback slot from the handler's signature and
 * wraps the call so the window's allows() gate runs first. bindEvents and addMenuHandlers walk
 * whole tables. A table naming an unknown control, or pairing an event with a handler it cannot
 * take, stops the program with qFatal.
 */
#pragma once
#include "platform/Control.h"
#include "platform/Controls.h"
#include "platform/Window.h"
#include <QString>
#include <variant>

namespace plat {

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
    // The alternative held decides the slot filled; Mouse and MouseMove share their arguments and
    // differ only in returning whether the event was handled.
    std::variant<Plain, Mouse, MouseMove, Key, KeyUpFn, PaintFn, Drop, MenuFn> handler;
};

template <class W>
void bindOne(W& window, const Binding<W>& binding)
{
    Control* control = window.findControl(QString::fromLatin1(binding.control));
    if (!control)
        qFatal("event table names unknown control %s", binding.control);
    // Every bound event asks the window's gate first; one held back does
    // nothing and, where the event reports it, counts as handled.
    const Ev event = binding.event;
    std::visit([&](auto method) {
        using Method = decltype(method);
        if constexpr (std::is_same_v<Method, typename Binding<W>::Plain>) {
            // Each wrapper keeps a reference to the window and a pointer to the control, so both
            // must outlive the control's callbacks.
            auto call = [&window, method, control, event] {
                if (window.allows(*control, event))
                    (window.*method)();
            };
            switch (binding.event) {
            case Ev::Action: control->Action = call; break;
            case Ev::Change: control->Change = call; break;
            case Ev::Open: control->Open = call; break;
            case Ev::MouseEnter: control->MouseEnter = call; break;
            case Ev::DoubleClick: control->DoubleClick = call; break;
            case Ev::LostFocus: control->LostFocus = call; break;
            case Ev::GotFocus: control->GotFocus = call; break;
            // A no-argument handler is accepted only for these seven events; any other event needs
            // the signature that carries its arguments.
            default: qFatal("event %d of %s takes arguments", int(binding.event), binding.control);
            }
        } else if constexpr (std::is_same_v<Method, typename Binding<W>::Mouse>) {
            control->MouseDown = [&window, method, control, event](int x, int y) {
                return window.allows(*control, event) ? (window.*method)(x, y) : true;
            };
        } else if constexpr (std::is_same_v<Method, typename Binding<W>::MouseMove>) {
            auto call = [&window, method, control, event](int x, int y) {
                if (window.allows(*control, event))
                    (window.*method)(x, y);
            };
            // The MouseMove signature serves MouseUp, and every other event given it fills
            // MouseDrag.
            if (binding.event == Ev::MouseUp)
                control->MouseUp = call;
            else
                control->MouseDrag = call;
        } else if constexpr (std::is_same_v<Method, typename Binding<W>::Key>) {
            control->KeyDown = [&window, method, control, event](const QString& key) {
                return window.allows(*control, event) ? (window.*method)(key) : true;
            };
        } else if constexpr (std::is_same_v<Method, typename Binding<W>::KeyUpFn>) {
            control->KeyUp = [&window, method, control, event](const QString& key) {
                if (window.allows(*control, event))
                    (window.*method)(key);
            };
        } else if constexpr (std::is_same_v<Method, typename Binding<W>::PaintFn>) {
            control->Paint = [&window, method, control, event](Graphics& surface) {
                if (window.allows(*control, event))
                    (window.*method)(surface);
            };
        } else if constexpr (std::is_same_v<Method, typename Binding<W>::Drop>) {
            control->DropObject = [&window, method, control, event](const QString& item, int action) {
                if (window.allows(*control, event))
                    (window.*method)(item, action);
            };
        } else {
            // The remaining alternative is MenuFn, and only a MagicSpellerTA control takes a
            // contextual-menu handler.
            auto* area = dynamic_cast<MagicSpellerTA*>(control);
            if (!area)
                qFatal("%s has no contextual-menu event", binding.control);
            area->setContextualMenuHandler([&window, method, control, event](QMenu* menu, int x, int y) {
                return window.allows(*control, event) ? (window.*method)(menu, x, y) : true;
            });
        }
    }, binding.handler);
}

// N is deduced from the array, so a table must be passed as an array and not through a pointer.
template <class W, int N>
void bindEvents(W& window, const Binding<W> (&table)[N])
{
    for (const auto& binding : table)
        bindOne(window, binding);
}

// A window's menu handler table: item name and handler (returns handled).
template <class W>
struct MenuHandler {
    const char* item;
    bool (W::*handler)();
};

template <class W, int N>
void addMenuHandlers(W& window, const MenuHandler<W> (&table)[N])
{
    for (const auto& entry : table) {
        auto method = entry.handler;
        // Menu handlers are not passed through the window's allows() gate, unlike control events.
        window.addMenuHandler(QString::fromLatin1(entry.item), [&window, method] { return (window.*method)(); });
    }
}

} // namespace plat
