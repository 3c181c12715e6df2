/*
 * Offers the market when diamonds run out, with its look and texts set by the helpers shared with
 * nogoldtip. OK swaps the notice for the market; cancelling only hides it.
 */
#include "logic/ui/nodia.h"

#include "host/level.h"
#include "logic/core/game.h"
#include "logic/ui/nogoldtip.h"

namespace ck::ui {

void nodia::OnInit() { StyleNotice(*m_window); }

void nodia::OnShow(const Value& window) {
    if (IsOwn(window)) ShowNoticeTexts(*m_window, "store_tip", "nodia");
}

void nodia::OnOk(const Value&) {
    // The market's OnClose resumes the level, so the pause lasts for the whole visit.
    host().level().Pause();
    layout().ShowWindow(kWindow, false);
    layout().ShowWindow("market", true);
}

void nodia::OnCancel(const Value&) { layout().ShowWindow(kWindow, false); }

const MethodTable& nodia::Methods() {
    static const MethodTable t{WindowModule::Methods(),
                               {{"OnShow", &nodia::OnShow},
                                {"OffShow", &nodia::OffShow},
                                {"OnOk", &nodia::OnOk},
                                {"OnCancel", &nodia::OnCancel}}};
    return t;
}

}  // namespace ck::ui
