#pragma once
// The one path that builds a window from its tables: its frame, its controls
// in creation order, the Tab key's order among them, and its event table.
#include "platform/Bindings.h"
#include "platform/ControlTable.h"
#include "platform/WindowFrame.h"

namespace plat {

// A fixed-size document window without a zoom box.
inline constexpr FrameSpec kFixedFrame{.maximiseBox = false, .resizable = false};

// Whether the Tab key follows the table's tab indexes or the creation order.
enum class TabChain { FromTable, AsCreated };

// The controls and their events, for a window whose frame is applied apart.
template <class W, int N, int M>
void buildControls(W& window, const ControlSpec (&controls)[N], const Binding<W> (&bindings)[M],
                   TabChain tabs = TabChain::FromTable)
{
    createControls(window, controls);
    if (tabs == TabChain::FromTable)
        applyTabOrder(window, controls, N);
    bindEvents(window, bindings);
}

template <class W, int N, int M>
void buildWindow(W& window, const FrameSpec& frame, const ControlSpec (&controls)[N], const Binding<W> (&bindings)[M],
                 TabChain tabs = TabChain::FromTable)
{
    applyFrame(window, frame);
    buildControls(window, controls, bindings, tabs);
}

} // namespace plat
