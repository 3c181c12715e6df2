#include "itemlist.h"

#include "../../host/ui/static.h"
#include "../core/game.h"

namespace ck::ui {

void itemlist::UpdateDrugNum() { UpdateCrystalCount(); }

void itemlist::UpdateCrystalCount() {
    double held = host().items().GetItemNum("drug", "crystal1");
    layout().GetFrame("crystaladd").Child<UiStatic>("Count").SetString("x" + FormatNumber(held));
}

const MethodTable& itemlist::Methods() {
    static const MethodTable t{WindowModule::Methods(), {{"UpdateDrugNum", &itemlist::UpdateDrugNum}}};
    return t;
}

}  // namespace ck::ui
