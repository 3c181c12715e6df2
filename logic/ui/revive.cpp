#include "revive.h"

#include <algorithm>

#include "../../host/ui/button.h"
#include "../core/game.h"
#include "../scripts/global.h"
#include "uiglobal.h"

namespace ck::ui {

revive::revive(Game& game) : Module(game) { game.registerTable("revive", *this); }

const MethodTable& revive::Methods() {
    static const MethodTable t{
        {"OnShow", &revive::OnShow},   {"OffShow", &revive::OffShow},
        {"OnDrugBt", &revive::OnDrugBt}, {"OnResetReviveBt", &revive::OnResetReviveBt},
        {"OnGiveUp", &revive::OnGiveUp},
    };
    return t;
}

void revive::OnShow(UiControl*) {
    game().uiglobal().g_bShowRevive = true;
    host().ui().EnableGameInput(false);
}

void revive::OffShow(UiControl*) { host().ui().EnableGameInput(true); }

void revive::OnDrugBt(UiButton* button) {
    auto& g = game().global();
    int deaths = std::clamp(static_cast<int>(g.GetDeathCount()), 1, static_cast<int>(std::size(ReviveDiamond)));
    double price = ReviveDiamond[deaths - 1];
    UiButton& bt = button ? *button : host().layout().GetFrame("revive").Child<UiButton>("DrugBt");
    if (g.g_diamond < price) {
        bt.SetButtonState(0);
        host().layout().ShowWindow("nomoneytip", true);
        host().level().Pause();
        return;
    }
    g.g_diamond -= price;
    // The revive sound's file is our choice until the UI sound table serves it.
    host().global().PlaySound("audio/ui_revive.ogg", 0);
    bt.SetButtonState(1);
}

void revive::OnResetReviveBt() { host().layout().GetFrame("revive").Child<UiButton>("DrugBt").SetButtonState(0); }

void revive::OnGiveUp() { game().global().SendGlobalMsg("msg_giveup_revive"); }

}  // namespace ck::ui
