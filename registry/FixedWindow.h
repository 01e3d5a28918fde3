#pragma once
// Both windows of this folder are fixed-size document windows without a zoom
// box, built from a control table and an event table.
#include "platform/Bindings.h"
#include "platform/ControlTable.h"
#include "platform/WindowFrame.h"

namespace registry {

template <class W, int N, int M>
void buildFixedWindow(W& window, const plat::ControlSpec (&controls)[N], const plat::Binding<W> (&bindings)[M])
{
    plat::FrameSpec frame;
    frame.maximiseBox = false;
    frame.resizable = false;
    plat::applyFrame(window, frame);
    plat::createControls(window, controls);
    plat::applyTabOrder(window, controls, N);
    plat::bindEvents(window, bindings);
}

} // namespace registry
