#include "logic/ui/drugtableitem.h"

#include "logic/core/game.h"
#include "logic/ui/market.h"
#include "logic/ui/tabdrugframe.h"

namespace ck::ui {

void drugtableitem::OnClickLable(const Value&, double index) {
    if (game().module<market>().GetCurLableIndex() != kPotionTab) return;
    game().module<tabdrugframe>().SetCurItemPayValueByTabCtrl(index);
}

const MethodTable& drugtableitem::Methods() {
    static const MethodTable t{WindowModule::Methods(), {{"OnClickLable", &drugtableitem::OnClickLable}}};
    return t;
}

}  // namespace ck::ui
