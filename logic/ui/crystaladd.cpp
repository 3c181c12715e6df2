#include "logic/ui/crystaladd.h"

#include <algorithm>

#include "host/managers.h"
#include "host/ui/bars.h"
#include "host/ui/button.h"
#include "host/ui/static.h"
#include "host/property.h"
#include "logic/core/game.h"
#include "logic/scripts/global.h"
#include "logic/scripts/levels/level_table.h"
#include "logic/ui/fight.h"

namespace ck::ui {

void crystaladd::OnInit() {
    st_Count = Child<UiStatic>("Count");
    bt_AddHp = Child<UiButton>("AddHp");
    m_Cdmask = Child<UiCooldownMask>("Cdmask");
    m_window->SetPriority(2);
    Reset();
}

void crystaladd::Reset() {
    if (!m_Cdmask) return;
    m_Cdmask->Reset();
    bt_AddHp->SetDisable(true);
}

void crystaladd::UpdateCount() {
    if (!st_Count) {
        Print("crystaladd: count before the layout");
        return;
    }
    st_Count->SetString("x" + FormatNumber(host().items().GetItemNum("drug", "crystal1")));
}

void crystaladd::OnAddHp(const Value&) {
    auto* level = dynamic_cast<scripts::LevelScriptTable*>(game().global().GetCurLevel());
    Entity* crystal = level ? level->m_crystal : nullptr;
    if (!crystal) {
        Print("crystaladd: no crystal to heal");
        return;
    }
    auto& items = host().items();
    const double held = items.GetItemNum("drug", "crystal1");
    if (held < 1) return;
    PropertyItem* record = host().property().GetPropertyTable("drug", "crystal1");
    const auto heal = record ? CatalogueNumber(record->GetField("Value")) : std::nullopt;
    if (!heal) {
        Print("crystaladd: the catalogue has no crystal potion value");
        return;
    }
    items.SetItemNum("drug", "crystal1", held - 1);
    crystal->SetCurHP(std::min(crystal->GetMaxHP(), crystal->GetCurHP() + *heal));
    UpdateCount();
}

const MethodTable& crystaladd::Methods() {
    static const MethodTable t{WindowModule::KeylessMethods(),
                               {{"Reset", &crystaladd::Reset}, {"OnAddHp", &crystaladd::OnAddHp}}};
    return t;
}

}  // namespace ck::ui
