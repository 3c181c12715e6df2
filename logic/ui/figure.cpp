/*
 * Binds the money panel's controls and runs the take button's animation and "+1" caption while the
 * panel is shown. When the show has finished, the free-crystal flag in global decides, through
 * uiglobal, whether the button is offered. A press plays the bar's effect, records the take and
 * hides both button and caption.
 */
#include "logic/ui/figure.h"

#include "host/ui/bars.h"
#include "host/ui/button.h"
#include "host/ui/static.h"
#include "logic/core/game.h"
#include "logic/scripts/global.h"
#include "logic/ui/uiglobal.h"

namespace ck::ui {

void figure::OnInit() {
    st_DiaSt = Child<UiStatic>("DiaSt");
    st_GoldSt = Child<UiStatic>("GoldSt");
    m_AddDiaBar = Child<UiRatioBar>("AddDiaBar");
    bt_GetDiaBt = Child<UiButton>("GetDiaBt");
    st_GetCryValue = Child<UiStatic>("GetCryValue");
    m_window->SetPriority(2);
}

void figure::OnShow(const Value& window) {
    if (!IsOwn(window)) return;
    st_GetCryValue->SetFontSize(24);
    st_GetCryValue->SetColor(128, 211, 250);
    st_GetCryValue->SetAlign(0, 1);
    st_GetCryValue->SetString("+1");
    bt_GetDiaBt->PlayAnimation(-1);
}

void figure::OffShow(const Value& window) {
    if (!IsOwn(window)) return;
    bt_GetDiaBt->StopAnimation();
}

void figure::OnShowOver(const Value& window) {
    if (!IsOwn(window)) return;
    // The flag is inverted: a crystal not yet taken (false) passes true and enables the button.
    game().module<ui::uiglobal>().EnableShowGetDiamondBt(!game().global().g_bCrystalTaken);
}

void figure::OnGetDia(const Value&) {
    m_AddDiaBar->PlayeEffect();
    // The take is recorded in global, so the next OnShowOver reads it from there.
    game().global().TakeFreeCrystal();
    bt_GetDiaBt->Show(false);
    st_GetCryValue->Show(false);
}

const MethodTable& figure::Methods() {
    static const MethodTable t{WindowModule::KeylessMethods(),
                               {{"OnShow", &figure::OnShow},
                                {"OnShowOver", &figure::OnShowOver},
                                {"OffShow", &figure::OffShow},
                                {"OnGetDia", &figure::OnGetDia}}};
    return t;
}

}  // namespace ck::ui
