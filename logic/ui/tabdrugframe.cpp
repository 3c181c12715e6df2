#include "logic/ui/tabdrugframe.h"

#include "host/property.h"
#include "logic/core/game.h"
#include "logic/ui/frameof3d.h"
#include "logic/ui/market.h"
#include "logic/ui/uisound.h"

namespace ck::ui {

void tabdrugframe::OnBack() { MarketPageBack(game()); }

void tabdrugframe::NotSold(const char* handler) {
    Print(std::string("tabdrugframe: ") + handler + " of " + m_curDrugName + " at quantity tab " +
          FormatNumber(m_curTabIndex) + ": potions are not sold yet");
}

void tabdrugframe::HandleDetail() {
    PropertyItem* potion = host().property().GetPropertyTable("drug", m_curDrugName);
    if (!potion) {
        Print("tabdrugframe: no potion record " + m_curDrugName);
        return;
    }
    PlaySound(uisound.bt_confirm);
    game().module<frameof3d>().ShowConsumable(EventType::Drug_Buy, potion->GetDisplayName(), potion->GetInfo(),
                                              potion->GetEffectFile());
}

const MethodTable& tabdrugframe::Methods() {
    static const MethodTable t{WindowModule::Methods(),
                               {{"GetCurDrugName", &tabdrugframe::GetCurDrugName},
                                {"SelectTabCtrl", &tabdrugframe::SelectTabCtrl},
                                {"SetCurItemPayValueByTabCtrl", &tabdrugframe::SetCurItemPayValueByTabCtrl},
                                {"HandleGoldPay", &tabdrugframe::HandleGoldPay},
                                {"HandleDiaPay", &tabdrugframe::HandleDiaPay},
                                {"UpdateHasPaydValue", &tabdrugframe::UpdateHasPaydValue}}};
    return t;
}

}  // namespace ck::ui
