/*
 * Handles the choices made over a paused level. ReturnClick undoes the pause: it shows the fight
 * menu, resumes the level and gives game input back. Setting, quit and restart close the menu and
 * open another window without resuming the level; the last two also clear the uiglobal flags of
 * the revive offer and the drawers. Rating pays diamonds once, guarded by a flag in the shared
 * globals.
 */
#include "logic/ui/pausemenu.h"

#include "host/layout.h"
#include "host/level.h"
#include "host/managers.h"
#include "host/ui/button.h"
#include "logic/SaveData.h"
#include "logic/core/game.h"
#include "logic/scripts/global.h"
#include "logic/ui/channel.h"
#include "logic/ui/uiglobal.h"
#include "logic/ui/uisound.h"

namespace ck::ui {

void pausemenu::EnableLeaveButtons(bool usable) {
    // The value goes straight to SetDisable, where true leaves a button usable and false greys it.
    for (const char* name : {"Setting", "ReStart", "Retry"}) Child<UiButton>(name)->SetDisable(usable);
}

void pausemenu::OnShow(const Value& window) {
    if (!IsOwn(window)) return;
    // Undoes the greying left by the last ReturnClick. It must come before the scene check, or it
    // would make the restart button usable again in scene 0.
    EnableLeaveButtons(true);
    // The boss arena has no restart.
    if (game().global().g_curScene == 0) Child<UiButton>("ReStart")->SetDisable(false);
}

void pausemenu::OnShowOver(const Value& window) {
    if (!IsOwn(window)) return;
    const auto& ch = game().module<channel>();
    Child<UiButton>("GameCenterSur")->Show(ch.m_bGameCenter);
    Child<UiButton>("GameCenter")->Show(ch.m_bGameCenter);
    Child<UiButton>("Grade")->Show(ch.m_bMarkForDiamond);
}

// Greyed until the next showing, so a second tap in the closing menu cannot leave the level.
void pausemenu::ReturnClick(const Value&, const Value&, const Value&) {
    // EnableLeaveButtons below looks up child controls, which needs the window.
    if (!m_window) return;
    PlaySound(uisound.bt_pause_quit);
    layout().ShowWindow(kWindow, false);
    game().module<ui::uiglobal>().ShowFighMenu(1);
    host().level().Resume();
    host().ui().EnableGameInput(true);
    EnableLeaveButtons(false);
}

void pausemenu::SetClick(const Value&, const Value&, const Value&) {
    layout().DoModule("setting");
    layout().ShowWindow(kWindow, false);
    PlaySound(uisound.bt_pause_setting);
}

void pausemenu::ForgetLevelFlags() {
    auto& kit = game().module<ui::uiglobal>();
    kit.g_bShowRevive = false;
    kit.g_bShowItemList = kit.g_bShowPetList = kit.g_bShowTrapList = false;
}

void pausemenu::RetryClick(const Value&, const Value&, const Value&) {
    PlaySound(uisound.bt_pause_returngame);
    ForgetLevelFlags();
    layout().ShowWindow(kWindow, false);
    layout().DoModule("quitgame");
}

void pausemenu::OnReStart(const Value&) {
    PlaySound(uisound.bt_pause_returngame);
    layout().ShowWindow(kWindow, false);
    ForgetLevelFlags();
    layout().DoModule("restartconfirm");
}

void pausemenu::OnGradeSur(const Value&) {
    global().SystemRequest(g_SystemRospon.SE_COMMENT);
    auto& gl = game().global();
    // Despite its name, the flag is true once the reward has been paid. With 10 diamonds the first
    // tap gives 13; later taps still open the rating page but stop here.
    if (gl.g_bIsFirstMark) return;
    host().items().SetDiamond(gl.GetDiamond() + kRatingDiamonds);
    gl.g_bIsFirstMark = true;
    game().module<ui::uiglobal>().UpDataMoney(0, 0);
    PlaySound(uisound.event_addDiamond);
    // Saved last, after both the diamonds and the flag have changed, so that a single save covers
    // the pair.
    game().module<SaveData>().Save();
}

void pausemenu::OnGameCenterSur(const Value&) { global().SystemRequest(g_SystemRospon.SE_LEADERBOARD); }

void pausemenu::OnHelpBt(const Value&) { layout().DoModule("helpfrm"); }

const MethodTable& pausemenu::Methods() {
    static const MethodTable t{WindowModule::Methods(),
                               {{"OnShow", &pausemenu::OnShow},
                                {"OnShowOver", &pausemenu::OnShowOver},
                                {"ReturnClick", &pausemenu::ReturnClick},
                                {"SetClick", &pausemenu::SetClick},
                                {"RetryClick", &pausemenu::RetryClick},
                                {"OnReStart", &pausemenu::OnReStart},
                                {"OnGradeSur", &pausemenu::OnGradeSur},
                                {"OnGameCenterSur", &pausemenu::OnGameCenterSur},
                                {"OnHelpBt", &pausemenu::OnHelpBt}}};
    return t;
}

}  // namespace ck::ui
