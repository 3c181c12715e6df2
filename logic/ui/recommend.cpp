/*
 * Fills the bundle panel from the global offer list each time its window shows, and stops the
 * animation when it hides. Pressing the offer opens recommendcf, which later reads the names,
 * counts and price back from this same panel.
 */
#include "logic/ui/recommend.h"

#include "host/ui/panels.h"
#include "logic/core/game.h"
#include "logic/scripts/global.h"
#include "logic/ui/market.h"
#include "logic/ui/uisound.h"

namespace ck::ui {

void recommend::OnInit() { st_recommend = Child<UiBundlePanel>("ReBg"); }

void recommend::OnShow(const Value& window) {
    if (!IsOwn(window)) return;
    const auto& g = game().global();
    // Without the clear, each new show would add the lines to those already there.
    st_recommend->Clear();
    st_recommend->AddAnimation("ui/sale.uim");
    for (const auto& line : g.g_recommend) {
        st_recommend->AddSymbol(line.key);
        st_recommend->AddDia(line.count);
    }
    st_recommend->SetTotalPrice(g.g_DisPrice);
    st_recommend->PlayAnimation(0, -1);
}

void recommend::OffShow(const Value& window) {
    if (IsOwn(window)) st_recommend->StopAnimation(-1);
}

void recommend::OnRecommend(const Value&) {
    layout().DoModule("recommendcf");
    PlaySound(uisound.bt_skip);
    // Cancelling in recommendcf sets this back to true.
    game().module<market>().SetShowFight(false);
}

const MethodTable& recommend::Methods() {
    static const MethodTable t{WindowModule::Methods(),
                               {{"OnShow", &recommend::OnShow},
                                {"OffShow", &recommend::OffShow},
                                {"OnRecommend", &recommend::OnRecommend}}};
    return t;
}

}  // namespace ck::ui
