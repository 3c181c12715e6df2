/*
 * Closes the notice on Cancel, resumes the level if asked, and hides or brings back the revive
 * offer. Openers choose this beforehand through SetResumeGame and EnableShowRevive; OnCancel puts
 * both flags back to their defaults, so a choice lasts for one cancel.
 */
#include "logic/ui/nomoneytip.h"

#include "host/level.h"
#include "host/ui/button.h"
#include "logic/core/game.h"
#include "logic/ui/nogoldtip.h"
#include "logic/ui/revive.h"
#include "logic/ui/uiglobal.h"
#include "logic/ui/uisound.h"

namespace ck::ui {

void nomoneytip::OnInit() { StyleNotice(*m_window); }

void nomoneytip::OnShow(const Value& window) {
    if (!IsOwn(window)) return;
    ShowNoticeTexts(*m_window, "store_tip", "nomoney");
    // SetDisable(true) makes the button usable and false greys it, the reverse of what the name
    // suggests.
    Child<UiButton>("Cancel")->SetDisable(true);
}

// "Cancel" stays greyed until the next show, so a second tap in the closing dialog
// cannot resume the level or bring the offer back twice.
void nomoneytip::OnCancel(const Value&) {
    PlaySound(uisound.bt_close);
    if (b_IsResume) host().level().Resume();
    b_IsResume = true;
    layout().ShowWindow(kWindow, false);
    if (!game().module<ui::uiglobal>().g_bShowRevive) layout().ShowWindow("revive", false);
    if (m_window) Child<UiButton>("Cancel")->SetDisable(false);
    // Runs after the hiding above, so an offer hidden a moment ago is shown again when asked for.
    if (b_ShowRevive) {
        layout().ShowWindow("revive", true);
        b_ShowRevive = false;
    }
    game().module<revive>().OnResetReviveBt();
}

const MethodTable& nomoneytip::Methods() {
    static const MethodTable t{WindowModule::Methods(),
                               {{"OnShow", &nomoneytip::OnShow},
                                {"OffShow", &nomoneytip::OffShow},
                                {"OnCancel", &nomoneytip::OnCancel},
                                {"SetResumeGame", &nomoneytip::SetResumeGame},
                                {"EnableShowRevive", &nomoneytip::EnableShowRevive}}};
    return t;
}

}  // namespace ck::ui
