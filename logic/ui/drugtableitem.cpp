/*
 * Passes a click on a row's quantity label to the potion page while that tab is open.
 */
#include "logic/ui/drugtableitem.h"

#include "logic/core/game.h"
#include "logic/ui/market.h"
#include "logic/ui/tabdrugframe.h"

namespace ck::ui {

void drugtableitem::OnClickLable(const Value& tabs, double index) {
    if (game().module<market>().GetCurLableIndex() != kPotionTab) return;
    auto& page = game().module<tabdrugframe>();
    // The row goes first, since the index alone does not tell whose label was clicked.
    page.SelectRowOfTabs(tabs);
    page.SetCurItemPayValueByTabCtrl(index);
}

const MethodTable& drugtableitem::Methods() {
    static const MethodTable t{WindowModule::Methods(), {{"OnClickLable", &drugtableitem::OnClickLable}}};
    return t;
}

}  // namespace ck::ui
