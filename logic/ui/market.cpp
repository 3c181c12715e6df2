#include "logic/ui/market.h"

#include "logic/core/game.h"
#include "logic/ui/uiglobal.h"

namespace ck::ui {

void market::OnInit() {
    st_DiaValue = Child<UiStatic>("DiaValue");
    st_GoldValue = Child<UiStatic>("GoldValue");
}

void market::OffShowOver(const Value& window) {
    if (!IsOwn(window)) return;
    game().module<ui::uiglobal>().ShowFighMenu(bShowFight ? 1 : 0);
    bShowFight = true;
    if (bShowSelectLevle) {
        layout().ShowWindow("selectsence", true);
        bShowSelectLevle = false;
    }
}

const MethodTable& market::Methods() {
    static const MethodTable t{WindowModule::Methods(), {{"OffShowOver", &market::OffShowOver},
                                {"SetShowFight", &market::SetShowFight},
                                {"SetShowFigure", &market::SetShowFigure},
                                {"EnableRedraw3d", &market::EnableRedraw3d},
                                {"SetShowRevive", &market::SetShowRevive},
                                {"EnablePlaySelSound", &market::EnablePlaySelSound},
                                {"ChooseLable", &market::ChooseLable}}};
    return t;
}

}  // namespace ck::ui
