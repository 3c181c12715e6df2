#include "logic/ui/revive.h"

#include <algorithm>
#include <iterator>

#include "host/level.h"
#include "host/ui/button.h"
#include "host/ui/static.h"
#include "logic/core/game.h"
#include "logic/scripts/global.h"
#include "logic/ui/market.h"
#include "logic/ui/nomoneytip.h"
#include "logic/ui/noitemtip.h"
#include "logic/ui/uiglobal.h"
#include "logic/ui/uisound.h"

namespace ck::ui {

void revive::OnInit() {
    m_window->SetPriority(2);
    auto* time = Child<UiStatic>("TimeCount");
    time->SetColor(240, 150, 8);
    time->SetFontSize(48);
    Child<UiStatic>("Text")->Show(false);
    auto* count = Child<UiStatic>("Count");
    count->SetColor(240, 150, 8);
    count->SetFontSize(24);
    for (const char* name : {"ReviveFont", "QuitFont"}) {
        auto* label = Child<UiStatic>(name);
        label->SetColor(154, 141, 111);
        label->SetFontSize(24);
    }
    Child<UiStatic>("ReviveFont")->SetAlign(0, 1);
    Child<UiStatic>("QuitFont")->SetAlign(0, 0);
}

UiButton& revive::DrugBt() const { return layout().GetFrame(kWindow).Child<UiButton>("DrugBt"); }

double revive::Price() const {
    const auto last = static_cast<long long>(std::size(ReviveDiamond));
    return ReviveDiamond[ClampWhole(game().global().GetDeathCount(), 1, last, 1) - 1];
}

void revive::OnShow(const Value&) {
    game().module<market>().SetShowRevive(true);
    host().ui().EnableGameInput(false);
    game().module<ui::uiglobal>().g_bShowRevive = true;
    m_bGaveUp = false;
    UiWindow& w = layout().GetFrame(kWindow);
    w.Child<UiStatic>("ReviveFont").SetText("bt_revive");
    w.Child<UiStatic>("QuitFont").SetText("bt_giveup");
    // A charge still waiting for the callbacks goes back before the offer starts over.
    OnResetReviveBt();
    UpdateCountNum();
}

void revive::OffShow(const Value&) {
    game().module<market>().SetShowRevive(false);
    host().ui().EnableGameInput(true);
}

void revive::OnDrug(const Value&) {
    UiButton* bt = &DrugBt();
    // After a give-up the callbacks end the offer unpaid: a charge now would be lost. A
    // charge made before it keeps its press state, which is what gives its price back.
    if (m_bGaveUp) {
        if (!m_bCharged) bt->SetButtonState(0);
        return;
    }
    if (m_bCharged) {
        bt->SetButtonState(1);
        return;
    }
    auto& g = game().global();
    const double price = Price();
    if (g.GetDiamond() < price) {
        // Back to 0 before the notice opens: a level resumed by any other road than
        // the notice's Cancel must not read the press as a paid revive.
        bt->SetButtonState(0);
        game().module<noitemtip>().SetResume(false);
        auto& notice = game().module<nomoneytip>();
        notice.SetResumeGame(true);
        notice.EnableShowRevive(true);
        layout().DoModule("nomoneytip");
        game().module<market>().SetShowRevive(true);
        host().level().Pause();
        return;
    }
    const double before = g.GetDiamond();
    host().items().SetDiamond(before - price);
    PlaySound(uisound.st_revive);
    game().module<ui::uiglobal>().UpDataMoney(0, 0);
    game().module<market>().SetShowRevive(false);
    bt->SetButtonState(1);
    m_bCharged = true;
    m_chargedPrice = before - g.GetDiamond();  // what was taken: none when the charge was free
}

void revive::OnResetReviveBt() {
    UiButton* bt = &DrugBt();
    if (m_bCharged && bt->GetButtonState() == 1) {
        auto& g = game().global();
        // Given back as it was, not as a gain; the texts follow unless a refresh now would
        // spend a pending one-time-free flag (then the next money change refreshes them).
        g.setDiamond(g.GetDiamond() + m_chargedPrice);
        if (!g.IfOneTimeFree()) game().module<ui::uiglobal>().UpDataMoney(0, 0);
    }
    m_bCharged = false;
    bt->SetButtonState(0);
}

void revive::UpdateCountNum() {
    if (!m_bCharged) DrugBt().SetButtonState(0);
    layout().GetFrame(kWindow).Child<UiStatic>("Count").SetString("x" + FormatNumber(Price()));
}

void revive::OnFailed(const Value&) {
    if (m_bGaveUp) return;
    m_bGaveUp = true;
    game().module<market>().SetShowRevive(false);
    game().global().SendGlobalMsg("msg_giveup_revive");
}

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
