/*
 * Starts a 3-second timer when the logo is shown, skipping a null window; when it fires, the logo
 * gives way to the main menu and 3D rendering is enabled.
 */
#include "logic/ui/logofrm.h"

#include "host/ui/window.h"
#include "logic/core/game.h"

namespace ck::ui {

void logofrm::OnShow(UiWindow* window) {
    if (window) window->SetTimingMsg(3);
}

void logofrm::OnTimingMsg(UiControl*) {
    host().layout().ShowWindow("logofrm", false);
    host().layout().ShowWindow("mainmenu", true);
    host().global().EnableRender3D(true);
}

const MethodTable& logofrm::Methods() {
    static const MethodTable t{WindowModule::Methods(), {{"OnShow", &logofrm::OnShow}, {"OnTimingMsg", &logofrm::OnTimingMsg}}};
    return t;
}

}  // namespace ck::ui
