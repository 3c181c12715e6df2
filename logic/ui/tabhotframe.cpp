#include "logic/ui/tabhotframe.h"

#include "host/property.h"
#include "logic/core/game.h"
#include "logic/ui/frameof3d.h"
#include "logic/ui/market.h"
#include "logic/ui/uisound.h"

namespace ck::ui {

void tabhotframe::OnBack() { MarketPageBack(game()); }

void tabhotframe::NotSold(const char* handler) {
    Print(std::string("tabhotframe: ") + handler + " of " + m_curHotName + " at quantity tab " +
          FormatNumber(m_curTabIndex) + ": hot items are not sold yet");
}

void tabhotframe::HandleDetail() {
    PropertyItem* item = host().property().GetPropertyTable("drug", m_curHotName);
    if (!item) {
        Print("tabhotframe: no item record " + m_curHotName);
        return;
    }
    PlaySound(uisound.bt_confirm);
    const std::string name = item->GetDisplayName();
    game().module<frameof3d>().ShowConsumable(EventType::Hot_Buy, name, name + "info", item->GetEffectFile());
}

const MethodTable& tabhotframe::Methods() {
    static const MethodTable t{WindowModule::Methods(),
                               {{"GetCurHotName", &tabhotframe::GetCurHotName},
                                {"SelectTabCtrl", &tabhotframe::SelectTabCtrl},
                                {"HandleGodlPay", &tabhotframe::HandleGodlPay},
                                {"HandleDiaPay", &tabhotframe::HandleDiaPay},
                                {"UpdateHasPaydValue", &tabhotframe::UpdateHasPaydValue}}};
    return t;
}

}  // namespace ck::ui
