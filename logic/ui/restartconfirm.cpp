/*
 * Confirms a restart from the pause dialogs: it closes them, clears the minimap and crystal
 * window, resumes the level with input on, then names that same level in the globals with the
 * loading flag set, before hiding the whole layout and resetting the trap and item lists.
 */
#include "logic/ui/restartconfirm.h"

#include "host/level.h"
#include "host/ui/panels.h"
#include "logic/core/game.h"
#include "logic/scripts/global.h"
#include "logic/ui/crystaladd.h"
#include "logic/ui/itemlist.h"
#include "logic/ui/traplist.h"

namespace ck::ui {

void restartconfirm::OnOk(const Value&) {
    for (const char* w : {"pausemenu", kWindow, "crystaladd"}) layout().ShowWindow(w, false);
    layout().GetFrame("map").Child<UiMiniMap>("smallmap").ResetMap();
    game().module<crystaladd>().Reset();
    Level& level = host().level();
    level.Resume();
    host().ui().EnableGameInput(true);
    // Read from the host level, not the globals, so the restart targets the level actually
    // running.
    const double scene = level.GetSenceId(), played = level.GetLevelId();
    auto& gl = game().global();
    gl.g_bLoading = true;
    gl.g_curScene = scene;
    gl.g_curLevel = played;
    layout().HideAll();
    game().module<traplist>().Reset();
    game().module<itemlist>().Reset();
}

const MethodTable& restartconfirm::Methods() {
    static const MethodTable t{PauseDialog::Methods(), {{"OnOk", &restartconfirm::OnOk}}};
    return t;
}

}  // namespace ck::ui
