/*
 * Resolves names to window and control nodes and keeps what it finds for later frames.
 */
#include "headless/sim/window_handles.h"

#include "headless/ui/controls_base.h"
#include "headless/ui/window_system.h"

namespace ck::headless {

HNode* WindowHandle::frame(WindowSystem& ws) {
    if (holds(ws)) return node_;
    HNode* w = ws.findFrame(name_);
    if (w && w->kind() != UiKind::TableItem) node_ = w, of_ = &ws;
    return w;
}

bool WindowHandle::visible(WindowSystem& ws) {
    HNode* w = frame(ws);
    return w && w->onScreen();
}

HNode* ControlHandle::get(WindowSystem& ws) {
    if (node_ && window_.holds(ws)) return node_;
    HNode* w = window_.frame(ws);
    HNode* c = w ? w->find(control_) : nullptr;
    // Held only when its window is held, so a control inside a table row is searched for again at
    // each ask.
    node_ = c && window_.holds(ws) ? c : nullptr;
    return c;
}

}  // namespace ck::headless
