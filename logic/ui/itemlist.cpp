#include "logic/ui/itemlist.h"

#include "host/managers.h"
#include "host/ui/bars.h"
#include "host/ui/static.h"
#include "host/ui/table.h"
#include "logic/core/game.h"
#include "logic/ui/crystaladd.h"

namespace ck::ui {

void itemlist::OnInit() { m_itemTable = Child<UiTable>("Item"); }

// A row's name is its potion's key; its count text is the row's "DrugNum".
void itemlist::UpdateDrugNum() {
    if (m_itemTable) {
        for (double i = 0, n = m_itemTable->GetItemNum(); i < n; ++i) {
            double held = host().items().GetItemNum("drug", m_itemTable->GetItemDataName(i));
            m_itemTable->GetItem(i).Child<UiStatic>("DrugNum").SetString("x" + FormatNumber(held));
        }
    }
    UpdateCrystalCount();
}

void itemlist::Reset() {
    if (!m_itemTable) return;
    for (double i = 0, n = m_itemTable->GetItemNum(); i < n; ++i) {
        auto& mask = m_itemTable->GetItem(i).Child<UiCooldownMask>("PetMaskSt");
        mask.Reset();
        mask.EndLife();
    }
}

void itemlist::UpdateCrystalCount() { game().module<crystaladd>().UpdateCount(); }

const MethodTable& itemlist::Methods() {
    static const MethodTable t{WindowModule::KeylessMethods(), {{"UpdateDrugNum", &itemlist::UpdateDrugNum}, {"Reset", &itemlist::Reset}}};
    return t;
}

}  // namespace ck::ui
