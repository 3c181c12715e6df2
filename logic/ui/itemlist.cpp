#include "logic/ui/itemlist.h"

#include "host/managers.h"
#include "host/ui/bars.h"
#include "host/ui/static.h"
#include "host/ui/table.h"
#include "logic/core/game.h"
#include "logic/ui/crystaladd.h"
#include "host/entity_manager.h"
#include "host/property.h"
#include "logic/core/routes.h"
#include "logic/ui/fight.h"
#include "logic/ui/playerteach_ui.h"
#include "logic/ui/uiglobal.h"
#include "logic/ui/uisound.h"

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

namespace {
// The quick-use potions: the host's use code and the lesson that teaches each.
struct QuickPotion {
    const char* name;
    double code;
    double lesson;
    double usedEvent;
};
constexpr QuickPotion kQuickPotions[] = {
    {"addspeed", 0, TeachItemNameIndex::ITEM_DRUG_SPEED, TE_DRUG_SPEED_CLICK},
    {"rdcpoison", 1, TeachItemNameIndex::ITEM_DRUG_CURE, TE_DRUG_PLAYERCUR_CLICK},
    {"nodamage", 2, TeachItemNameIndex::ITEM_DRUG_TOWER_DEFENCE, TE_DRUG_NODAMAGE_CLICK},
    {"bullet1", 4, TeachItemNameIndex::ITEM_DRUG_BULLET_TIME, TE_DRUG_BULLETTIME_CLICK},
};
}  // namespace

double itemlist::OnTeach(const Value&, const Value&, double nameIndex) {
    m_teachNameIndex = nameIndex;
    return 1;
}

void itemlist::OnShow(const Value& window) {
    if (!IsOwn(window) || !m_itemTable) return;
    if (m_bAddItem) {
        m_bAddItem = false;
        m_itemTable->ClearItem();
        PropertyMgr& catalogue = host().property();
        for (double i = 0, n = catalogue.GetCount("drug"); i < n; ++i) {
            const std::string name = catalogue.GetName("drug", i);
            PropertyItem* record = catalogue.GetPropertyTable("drug", name);
            if (!record || !record->IsShow() || !record->GetField("bShortCutUse").truthy()) continue;
            m_itemTable->AddItem("druglistFrm", "drug", name, 0);
            const double row = m_itemTable->GetItemNum() - 1;
            auto& mask = m_itemTable->GetItem(row).Child<UiCooldownMask>("PetMaskSt");
            if (Value seconds = record->GetField("Sustain"); seconds.isNumber()) mask.SetLifeTime(seconds.asNumber());
            mask.SetGroup(1);
            mask.SetIndex(row);
        }
    }
    game().module<uiglobal>().g_bShowItemList = true;
    UpdateDrugNum();
}

void itemlist::OffShow(const Value& window) {
    if (!IsOwn(window)) return;
    game().module<uiglobal>().g_bShowItemList = false;
    if (!m_itemTable) return;
    for (double i = 0, n = m_itemTable->GetItemNum(); i < n; ++i)
        m_itemTable->GetItem(i).Child<UiCooldownMask>("PetMaskSt").EndLife();
}

void itemlist::OnItemSelect(const Value&, double index) {
    if (m_bResSlect) UseDrug(index);
    m_bResSlect = true;
}

void itemlist::UseDrug(double index) {
    if (!m_itemTable || index < 0 || index >= m_itemTable->GetItemNum()) {
        Print("itemlist: no potion row " + FormatNumber(index));
        return;
    }
    auto& mask = m_itemTable->GetItem(index).Child<UiCooldownMask>("PetMaskSt");
    if (!mask.IsItemActive()) return;
    const std::string name = m_itemTable->GetItemDataName(index);
    const QuickPotion* potion = nullptr;
    for (const QuickPotion& p : kQuickPotions)
        if (name == p.name) potion = &p;
    UserItemMgr& bag = host().items();
    const double held = bag.GetItemNum("drug", name);
    if (!potion || held <= 0) {
        Print("itemlist: no " + name + " to use");
        return;
    }
    if (potion->code == 4) {
        game().module<fight>().OnBullet(&layout().GetFrame(fight::kWindow));
    } else {
        PlaySound(potion->code == 2 ? uisound.bt_usedrug_rune : uisound.bt_usedrug_bottle);
        bag.SetItemNum("drug", name, held - 1);
    }
    if (m_teachNameIndex == potion->lesson) {
        m_teachNameIndex = 1000;
        SendScriptMsg(global(), route::playerteach_ui_HandleClickEvent, "lp", "wp", potion->usedEvent);
    }
    mask.EnterLifeTime();
    host().entities().OnItemUse(potion->code);
    UpdateDrugNum();
}

void itemlist::UpdateCrystalCount() { game().module<crystaladd>().UpdateCount(); }

const MethodTable& itemlist::Methods() {
    static const MethodTable t{WindowModule::KeylessMethods(), {{"UpdateDrugNum", &itemlist::UpdateDrugNum},
                                {"Reset", &itemlist::Reset},
                                {"OnShow", &itemlist::OnShow},
                                {"OffShow", &itemlist::OffShow},
                                {"OnItemSelect", &itemlist::OnItemSelect},
                                {"EnableResponSelect", &itemlist::EnableResponSelect},
                                {"OnTeach", &itemlist::OnTeach}}};
    return t;
}

}  // namespace ck::ui
