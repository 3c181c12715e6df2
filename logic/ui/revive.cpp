#include "logic/ui/revive.h"

#include <algorithm>
#include <iterator>

#include "host/ui/button.h"
#include "host/ui/static.h"
#include "logic/core/game.h"
#include "logic/scripts/global.h"
#include "logic/ui/uiglobal.h"
#include "logic/ui/uisound.h"

namespace ck::ui {

void revive::OnShow(const Value&) {
    m_bCharged = false;
    game().module<ui::uiglobal>().g_bShowRevive = true;
    host().ui().EnableGameInput(false);
}

void revive::OffShow(const Value&) { host().ui().EnableGameInput(true); }

void revive::OnDrug(const Value&) {
    auto& g = game().global();
    const auto last = static_cast<long long>(std::size(ReviveDiamond));
    const auto deaths = ClampWhole(g.GetDeathCount(), 1, last, 1);
    const double price = ReviveDiamond[deaths - 1];
    UiButton& bt = layout().GetFrame(kWindow).Child<UiButton>("DrugBt");
    if (m_bCharged) {
        bt.SetButtonState(1);
        return;
    }
    if (g.GetDiamond() < price) {
        bt.SetButtonState(0);
        layout().DoModule("nomoneytip");
        host().level().Pause();
        return;
    }
    const double before = g.GetDiamond();
    host().items().SetDiamond(before - price);
    PlaySound(uisound.st_revive);
    game().module<ui::uiglobal>().UpDataMoney(0, 0);
    bt.SetButtonState(1);
    m_bCharged = true;
    m_chargedPrice = before - g.GetDiamond();  // what was taken: none when the charge was free
}

void revive::OnResetReviveBt() {
    UiButton& bt = layout().GetFrame(kWindow).Child<UiButton>("DrugBt");
    if (m_bCharged && bt.GetButtonState() == 1) {
        auto& g = game().global();
        // Given back as it was, not as a gain; the texts follow unless a refresh now would
        // spend a pending one-time-free flag (then the next money change refreshes them).
        g.setDiamond(g.GetDiamond() + m_chargedPrice);
        if (!g.IfOneTimeFree()) game().module<ui::uiglobal>().UpDataMoney(0, 0);
        m_bCharged = false;
    }
    bt.SetButtonState(0);
}

void revive::UpdateCountNum() {
    UiWindow& w = layout().GetFrame(kWindow);
    if (!m_bCharged) w.Child<UiButton>("DrugBt").SetButtonState(0);
    const auto last = static_cast<long long>(std::size(ReviveDiamond));
    const auto deaths = ClampWhole(game().global().GetDeathCount(), 1, last, 1);
    w.Child<UiStatic>("Count").SetString("x" + FormatNumber(ReviveDiamond[deaths - 1]));
}

void revive::OnFailed(const Value&) { game().global().SendGlobalMsg("msg_giveup_revive"); }

const MethodTable& revive::Methods() {
    static const MethodTable t{WindowModule::Methods(),
                               {{"OnShow", &revive::OnShow},
                                {"OffShow", &revive::OffShow},
                                {"OnDrug", &revive::OnDrug},
                                {"OnResetReviveBt", &revive::OnResetReviveBt},
                                {"OnFailed", &revive::OnFailed},
                                {"UpdateCountNum", &revive::UpdateCountNum}}};
    return t;
}

}  // namespace ck::ui
