#include "logic/ui/traplist.h"

#include <variant>

#include "host/entity_manager.h"
#include "host/managers.h"
#include "host/property.h"
#include "host/ui/bars.h"
#include "host/ui/table.h"
#include "logic/core/game.h"
#include "logic/core/routes.h"
#include "logic/scripts/create_trap.h"
#include "logic/scripts/global.h"
#include "logic/scripts/property.h"
#include "logic/ui/playerteach_ui.h"
#include "logic/ui/uiglobal.h"
#include "logic/ui/uisound.h"

namespace ck::ui {

void traplist::Reset() {
    if (!m_window) return;
    auto& rows = m_window->Child<UiTable>("TrapItemList");
    for (double i = 0, n = rows.GetItemNum(); i < n; ++i) {
        auto& mask = rows.GetItem(i).Child<UiCooldownMask>("MaskSt");
        mask.Reset();
        mask.EndLife();
    }
}

double traplist::OnTrapTeach(const Value&, const Value&, const Value&) {
    m_bTrapTeach = true;
    m_bResPonSlect = false;
    return 1;
}

void traplist::OnShow(const Value& window) {
    if (!IsOwn(window) || !m_window) return;
    game().module<uiglobal>().g_bShowTrapList = true;
    if (m_bInTeachState) m_bResPonSlect = false;
    auto& rows = m_window->Child<UiTable>("TrapItemList");
    if (m_bAddItem) {
        m_bAddItem = false;
        rows.ClearItem();
        PropertyMgr& catalogue = host().property();
        for (double i = 0, n = catalogue.GetCount("trap"); i < n; ++i) {
            const std::string name = catalogue.GetName("trap", i);
            PropertyItem* record = catalogue.GetPropertyTable("trap", name);
            if (!record || !record->IsShow()) continue;
            rows.AddItem("trapitemfrm", "trap", name, 0);
            auto& mask = rows.GetItem(rows.GetItemNum() - 1).Child<UiCooldownMask>("MaskSt");
            mask.SetLifeTime(record->GetCoolTime(record->GetLevel()));
            mask.SetGroup(2);
            mask.SetIndex(rows.GetItemNum() - 1);
        }
    }
    if (m_bTrapTeach) SendScriptMsg(host().global(), route::playerteach_ui_TrapListOnShow, "lp", "wp", 0);
}

void traplist::OffShow(const Value& window) {
    if (!IsOwn(window)) return;
    game().module<uiglobal>().g_bShowTrapList = false;
    if (!m_window) return;
    auto& rows = m_window->Child<UiTable>("TrapItemList");
    for (double i = 0, n = rows.GetItemNum(); i < n; ++i) rows.GetItem(i).Child<UiCooldownMask>("MaskSt").EndLife();
}

void traplist::OnItemSelect(const Value&, double index) {
    if (m_bResPonSlect) UseTrap(index);
    m_bResPonSlect = true;
}

void traplist::UseTrap(double index) {
    auto& rows = m_window->Child<UiTable>("TrapItemList");
    if (index < 0 || index >= rows.GetItemNum()) {
        Print("traplist: no trap row " + FormatNumber(index));
        return;
    }
    auto& mask = rows.GetItem(index).Child<UiCooldownMask>("MaskSt");
    if (!mask.IsItemActive()) return;
    const std::string name = rows.GetItemDataName(index);
    PropertyItem* record = host().property().GetPropertyTable("trap", name);
    const scripts::TrapItemRecord* levels = game().module<scripts::property>().FindTrap(name);
    if (!record || !levels) {
        Print("traplist: no trap record " + name);
        return;
    }
    auto& gl = game().global();
    gl.SendGlobalMsg("msg_usetrap", name);
    const double level = record->GetLevel();
    UserItemMgr& bag = host().items();
    const double price = record->GetCost(level);
    auto& ui = game().module<uiglobal>();
    if (!(bag.GetGold() - price >= 0) && !m_bFreeUse) {
        ui.ShowWarmingWnd(0, "nogold_content");
        return;
    }
    const auto at = static_cast<size_t>(level);
    if (at >= levels->property_list.size()) {
        Print("traplist: trap " + name + " has no record of level " + FormatNumber(level));
        return;
    }
    PlaySound(uisound.bt_trap);
    if (!m_bFreeUse) bag.SetGold(bag.GetGold() - price);
    m_bFreeUse = false;
    game().module<scripts::create_trap>().createTrap(record->GetTrapType(), levels->property_list[at],
                                                     host().entities().GetPlayer().GetPos());
    mask.EnterLifeTime();
    ui.UpDataMoney(0, 0);
    if (m_bTrapTeach) {
        m_bTrapTeach = false;
        SendScriptMsg(host().global(), route::playerteach_ui_HandleClickEvent, "lp", "wp", TE_TRAP_CLICK);
    }
    m_bInTeachState = false;
    gl.g_TrapUseCount += 1;
}

const MethodTable& traplist::Methods() {
    static const MethodTable t{WindowModule::KeylessMethods(),
                               {{"EnableFreeUse", &traplist::EnableFreeUse},
                                {"Reset", &traplist::Reset},
                                {"OnShow", &traplist::OnShow},
                                {"OffShow", &traplist::OffShow},
                                {"OnItemSelect", &traplist::OnItemSelect},
                                {"EnableResPonSelect", &traplist::EnableResPonSelect},
                                {"SetTeachState", &traplist::SetTeachState},
                                {"OnTrapTeach", &traplist::OnTrapTeach}}};
    return t;
}

}  // namespace ck::ui
