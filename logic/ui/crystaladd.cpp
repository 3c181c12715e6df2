/*
 * Spends one crystal potion to heal the level's crystal and then covers the button for the
 * cool-down. OnAddHp checks the catalogue, the potion count and the crystal in that order, and
 * takes the potion only when there is health to restore. The mask reports the end of the cool-down
 * to OnCdTimeOver, which frees the button; Reset does the same at once. OnInit must have fetched
 * the controls before the count or the cool-down can be touched.
 */
#include "logic/ui/crystaladd.h"

#include <algorithm>

#include "host/entity.h"
#include "host/entity_manager.h"
#include "host/level.h"
#include "host/managers.h"
#include "host/property.h"
#include "host/ui/bars.h"
#include "host/ui/button.h"
#include "host/ui/static.h"
#include "logic/core/game.h"
#include "logic/scripts/global.h"
#include "logic/scripts/levels/level_table.h"
#include "logic/scripts/property.h"
#include "logic/ui/uiglobal.h"
#include "logic/ui/uisound.h"

namespace ck::ui {

void crystaladd::OnInit() {
    st_Count = Child<UiStatic>("Count");
    st_Count->SetColor(154, 141, 111);
    st_Count->SetFontSize(20);
    st_Count->SetAlign(0, 1);
    bt_AddHp = Child<UiButton>("AddHp");
    m_Cdmask = Child<UiCooldownMask>("Cdmask");
    m_Cdmask->SetCdTime(kCoolDown);
    m_window->SetPriority(2);
    // Comes last because it needs both the button and the mask fetched above.
    Reset();
}

void crystaladd::OnShow(const Value& window) {
    if (!IsOwn(window)) return;
    UpdateCount();
    bt_AddHp->PlayAnimation(-1);
}

void crystaladd::Reset() {
    // The mask is fetched after the button, so a mask that is set means the button is set too.
    // Before the layout exists the call does nothing.
    if (!m_Cdmask) return;
    m_Cdmask->Reset();
    // True makes the button usable here; OnAddHp passes false to block it.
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
    PropertyItem* record = host().property().GetPropertyTable("drug", "crystal1");
    if (!record) {
        Print("crystaladd: the catalogue has no crystal potion");
        return;
    }
    const double value = scripts::CatalogueNumber(record->GetField("Value")).value_or(0);
    UserItemMgr& items = host().items();
    const double held = items.GetItemNum("drug", "crystal1");
    auto& kit = game().module<uiglobal>();
    // With no potion held the level is paused and the notice is told which item is lacking before
    // it opens.
    if (held < 1) {
        host().level().Pause();
        global().SendScriptMsg("noitemtip", "SetCurItemName", "lp", "crystal1", 0);
        layout().DoModule("noitemtip");
        kit.UpdateDrugItemList();
        return;
    }
    // Gives null when no level is running or its script is of another type; the crystal is then
    // null too and no potion is spent.
    auto* level = dynamic_cast<scripts::LevelScriptTable*>(game().global().g_curLevelEntity);
    Entity* crystal = level ? level->m_crystal : nullptr;
    if (!crystal) Print("crystaladd: no crystal to heal in this level");
    if (crystal && crystal->GetCurHP() > 0) {
        game().global().g_msg = "msg_crystalrecover";
        const double hp = crystal->GetCurHP(), max = crystal->GetMaxHP();
        // A crystal at full health costs no potion and starts no cool-down.
        if (hp < max) {
            PlaySound(uisound.st_crystal);
            // Capped at the maximum: 450 of 500 with a potion of 100 ends at 500, and the surplus
            // 50 is lost.
            const double healed = std::min(hp + value, max);
            items.SetItemNum("drug", "crystal1", held - 1);
            UpdateCount();
            if (m_Cdmask) {
                m_Cdmask->EnterCdState();
                bt_AddHp->SetDisable(false);
            }
            crystal->SetCurHP(healed);
            host().entities().PlayEffect("scene/effects/characters/dec_crystal_huifu.fxp", crystal->GetPos(), 0);
            PlaySound(uisound.bt_usedrug_bottle);
        }
    }
    kit.UpdateDrugItemList();
}

void crystaladd::OnCdTimeOver(const Value& mask) {
    // Reacts to this window's own mask only, so the end of another cool-down does not free the
    // button early.
    if (m_Cdmask && mask.asHost() == static_cast<HostObject*>(m_Cdmask)) bt_AddHp->SetDisable(true);
}

const MethodTable& crystaladd::Methods() {
    static const MethodTable t{WindowModule::KeylessMethods(),
                               {{"OnShow", &crystaladd::OnShow},
                                {"OnAddHp", &crystaladd::OnAddHp},
                                {"OnCdTimeOver", &crystaladd::OnCdTimeOver},
                                {"Reset", &crystaladd::Reset}}};
    return t;
}

}  // namespace ck::ui
