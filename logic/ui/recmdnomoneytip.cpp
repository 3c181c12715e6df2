/*
 * Shows the notice that recommendcf::OnOk opens when the diamonds are below the price, with the
 * look shared by the offer's dialogs. Its only way out here is OnCancel, which the back key also
 * takes.
 */
#include "logic/ui/recmdnomoneytip.h"

#include "host/level.h"
#include "host/ui/static.h"
#include "logic/core/game.h"
#include "logic/ui/recommendcf.h"
#include "logic/ui/uiglobal.h"
#include "logic/ui/uisound.h"

namespace ck::ui {

void recmdnomoneytip::OnInit() { StyleOfferDialog(*m_window); }

void recmdnomoneytip::OnShow(const Value& window) {
    if (!IsOwn(window)) return;
    Child<UiStatic>("Title")->SetText("store_tip");
    Child<UiStatic>("dialoguefont")->SetText("nomoney");
}

void recmdnomoneytip::OnCancel(const Value&) {
    PlaySound(uisound.bt_close);
    host().level().Resume();
    layout().ShowWindow(kWindow, false);
    // The flag is passed as the visibility, so when it is false this call hides the revive window.
    layout().ShowWindow("revive", game().module<uiglobal>().g_bShowRevive);
}

const MethodTable& recmdnomoneytip::Methods() {
    static const MethodTable t{WindowModule::Methods(),
                               {{"OnShow", &recmdnomoneytip::OnShow},
                                {"OffShow", &recmdnomoneytip::OffShow},
                                {"OnCancel", &recmdnomoneytip::OnCancel}}};
    return t;
}

}  // namespace ck::ui
