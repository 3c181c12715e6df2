/*
 * Fills a single-notice window once in OnInit and hides it again on close; the button and the back
 * key both end in OnClose, which ignores its argument.
 */
#include "logic/ui/tiphasbuy.h"

#include "logic/core/game.h"
#include "logic/ui/nogoldtip.h"

namespace ck::ui {

void tiphasbuy::OnInit() { InitSingleNotice(*m_window, "store_tip", "tiphasbuy"); }

void tiphasbuy::OnClose(const Value&) { layout().ShowWindow(kWindow, false); }

const MethodTable& tiphasbuy::Methods() {
    static const MethodTable t{WindowModule::Methods(),
                               {{"OnShow", &tiphasbuy::OnShow}, {"OffShow", &tiphasbuy::OffShow}, {"OnClose", &tiphasbuy::OnClose}}};
    return t;
}

}  // namespace ck::ui
