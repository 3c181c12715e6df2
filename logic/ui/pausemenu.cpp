#include "logic/ui/pausemenu.h"

#include "host/layout.h"
#include "host/level.h"
#include "host/ui/button.h"
#include "logic/core/game.h"
#include "logic/scripts/global.h"
#include "logic/ui/uiglobal.h"
#include "logic/ui/uisound.h"

namespace ck::ui {

void pausemenu::EnableLeaveButtons(bool usable) {
    for (const char* name : {"Setting", "ReStart", "Retry"}) Child<UiButton>(name)->SetDisable(usable);
}

void pausemenu::OnShow(const Value& window) {
    if (!IsOwn(window)) return;
    EnableLeaveButtons(true);
    // The boss arena has no restart.
    if (game().global().g_curScene == 0) Child<UiButton>("ReStart")->SetDisable(false);
}

// Greyed until the next showing, so a second tap in the closing menu cannot leave the level.
void pausemenu::ReturnClick(const Value&, const Value&, const Value&) {
    if (!m_window) return;
    PlaySound(uisound.bt_pause_quit);
    layout().ShowWindow(kWindow, false);
    game().module<ui::uiglobal>().ShowFighMenu(1);
    host().level().Resume();
    host().ui().EnableGameInput(true);
    EnableLeaveButtons(false);
}

const MethodTable& pausemenu::Methods() {
    static const MethodTable t{WindowModule::Methods(),
                               {{"OnShow", &pausemenu::OnShow}, {"ReturnClick", &pausemenu::ReturnClick}}};
    return t;
}

}  // namespace ck::ui
