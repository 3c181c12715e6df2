/*
 * Tells the player that an item has run out and leads to the potion tab of the market. A caller
 * may name the item through SetCurItemName first; OnOk then has the market scroll to it. Both ways
 * of dismissing the notice end in Close, which resumes the level.
 */
#include "logic/ui/noitemtip.h"

#include "host/level.h"
#include "host/ui/static.h"
#include "logic/core/game.h"
#include "logic/core/routes.h"
#include "logic/ui/market.h"
#include "logic/ui/nogoldtip.h"
#include "logic/ui/revive.h"
#include "logic/ui/uisound.h"

namespace ck::ui {

void noitemtip::OnInit() { StyleNotice(*m_window); }

void noitemtip::OnShow(const Value& window) {
    if (IsOwn(window)) ShowNoticeTexts(*m_window, "store_tip", "nodrug");
}

double noitemtip::SetCurItemName(const Value&, const std::string& name, const Value&) {
    m_itemName = name;
    return 1;
}

void noitemtip::OnOk(const Value&) {
    host().level().Pause();
    layout().ShowWindow(kWindow, false);
    layout().ShowWindow(market::kWindow, true);
    // Must follow the showing, since the market's OnShow selects tab 0 and would undo an earlier
    // choice.
    game().module<market>().ChooseLable(kPotionTab);
    if (!m_itemName.empty()) {
        SendScriptMsg(global(), route::market_OnSelectTableItemByName, "lp", m_itemName, MarketLableIndex::ML_DRUG);
        // Used once: a later OK without a new name opens the tab and scrolls nowhere.
        m_itemName.clear();
    }
}

void noitemtip::Close(bool sound) {
    if (sound) PlaySound(uisound.bt_close);
    layout().ShowWindow(kWindow, false);
    // Resets the revive button and the level on every dismissal; OnOk skips this and leaves the
    // level paused for the market.
    game().module<revive>().OnResetReviveBt();
    host().level().Resume();
}

void noitemtip::OnCancel(const Value&) { Close(true); }

void noitemtip::OnMouseDown(const Value& control, const Value&, const Value&) {
    // Only a touch on the background itself dismisses the notice, and without the close sound.
    if (m_window && control.asHost() == static_cast<HostObject*>(Child<UiStatic>("bg"))) Close(false);
}

const MethodTable& noitemtip::Methods() {
    static const MethodTable t{WindowModule::KeylessMethods(),
                               {{"OnShow", &noitemtip::OnShow},
                                {"OffShow", &noitemtip::OffShow},
                                {"OnOk", &noitemtip::OnOk},
                                {"OnCancel", &noitemtip::OnCancel},
                                {"OnMouseDown", &noitemtip::OnMouseDown},
                                {"SetCurItemName", &noitemtip::SetCurItemName},
                                {"SetResume", &noitemtip::SetResume}}};
    return t;
}

}  // namespace ck::ui
