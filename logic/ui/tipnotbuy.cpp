/*
 * Fills a single-notice window with its one text at init and hides it on close; OnClose takes no
 * notice of its argument, so OnBack can pass an empty one.
 */
#include "logic/ui/tipnotbuy.h"

#include "logic/core/game.h"
#include "logic/ui/nogoldtip.h"

namespace ck::ui {

void tipnotbuy::OnInit() { InitSingleNotice(*m_window, "store_tip", "notbuy"); }

void tipnotbuy::OnClose(const Value&) { layout().ShowWindow(kWindow, false); }

const MethodTable& tipnotbuy::Methods() {
    static const MethodTable t{WindowModule::Methods(),
                               {{"OnShow", &tipnotbuy::OnShow}, {"OffShow", &tipnotbuy::OffShow}, {"OnClose", &tipnotbuy::OnClose}}};
    return t;
}

}  // namespace ck::ui
