/*
 * Runs one step of the start-up screens: showing the window arms a 1.5 timer on it, and the
 * timer's message hides it by name and brings up "logofrm".
 */
#include "logic/ui/tolviclogo.h"

#include "host/ui/window.h"
#include "logic/core/game.h"

namespace ck::ui {

void tolviclogo::OnShow(UiWindow* window) {
    host().global().EnableRender3D(false);
    if (window) window->SetTimingMsg(1.5);
}

void tolviclogo::OnTimingMsg(UiControl*) {
    host().layout().ShowWindow("tolviclogo", false);
    host().layout().ShowWindow("logofrm", true);
}

const MethodTable& tolviclogo::Methods() {
    static const MethodTable t{WindowModule::Methods(), {{"OnShow", &tolviclogo::OnShow}, {"OnTimingMsg", &tolviclogo::OnTimingMsg}}};
    return t;
}

}  // namespace ck::ui
