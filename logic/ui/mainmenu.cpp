/*
 * Drives the main menu, whose buttons open other screens, send requests to the host system or
 * start play. OnShow and OnShowOver decide which optional controls appear, from the channel
 * module's flags and the host's answer about a newer version. StartGame takes a new player
 * straight into a level and others to the level selection, telling them apart by the lock table in
 * the shared globals.
 */
#include "logic/ui/mainmenu.h"

#include "host/level.h"
#include "host/ui/button.h"
#include "host/ui/static.h"
#include "logic/core/game.h"
#include "logic/scripts/global.h"
#include "logic/ui/channel.h"
#include "logic/ui/player_crystal_talent.h"
#include "logic/ui/uiglobal.h"
#include "logic/ui/uisound.h"

namespace ck::ui {

void mainmenu::OnInit() {
    Child<UiStatic>("ShareTex")->Show(false);
    auto* version = Child<UiStatic>("NewVersion");
    version->SetColor(0, 200, 50);
    version->SetFontSize(24);
    version->SetAlign(1, 1);
}

void mainmenu::OnShow(const Value&) {
    layout().ShowWindow("revive", false);
    Child<UiButton>("GameQulity")->Show(game().module<channel>().m_bGraphicQuality);
    // One request answers for both controls below, so the notice and its button appear or vanish
    // together.
    const bool newer = global().SystemRequest(g_SystemRospon.SE_VERSION).truthy();
    Child<UiStatic>("NewVersion")->Show(newer);
    Child<UiButton>("VersionButton")->Show(newer);
}

void mainmenu::OnShowOver(const Value&) {
    host().ui().EnableMovieScreen(false);
    host().ui().EnableGameInput(true);
    const auto& ch = game().module<channel>();
    Child<UiButton>("GameCenterSur")->Show(ch.m_bGameCenter);
    Child<UiStatic>("GameCenter")->Show(ch.m_bGameCenter);
    Child<UiButton>("AtakePhoto")->Show(ch.m_bSharePhoto);
}

// Returns false for every key: the menu handles none itself.
bool mainmenu::OnKeyUp(const Value&, double) { return false; }

void mainmenu::StartGame(const Value&) {
    auto& g = game().global();
    PlaySound(uisound.bt_startgame);
    layout().ShowWindow(kWindow, false);
    // The flag makes the event a one-shot: it is cleared with the first notice, and later taps
    // skip the block while it stays cleared. "fist_start" is the event's name as sent, so its
    // spelling must be kept.
    if (g.g_bFirstClickStartBtn) {
        global().EventNotice("fist_start");
        g.g_bFirstClickStartBtn = false;
    }
    layout().ShowWindow("revive", false);
    // Later starts skip this update, as nothing here clears the flag again.
    if (!m_bUpdatePlayerInfo) {
        game().module<player_crystal_talent>().UpdateCommonPointInfo();
        m_bUpdatePlayerInfo = true;
    }
    // A new player, with scene 2 level 2 still locked at normal, starts playing at once.
    if (g.g_lockInfo[1][2]) {
        // Scene and level are set before the level resumes. With scene 2 level 1, the loading
        // screen's tap does not open "crystaladd", which it shows from scene 2 level 2 on.
        g.g_curScene = 2;
        g.g_curLevel = 1;
        host().level().Resume();
        game().module<uiglobal>().g_uiCurGameModle = 0;
        host().level().GameraTrackIn(6);
        // Without this return the level selection would open over the level just started.
        return;
    }
    layout().ShowWindow("selectsence", true);
}

void mainmenu::GameCredit(const Value&) {
    PlaySound(uisound.bt_startgame);
    layout().ShowWindow(kWindow, false);
    layout().ShowWindow("credit", true);
}

void mainmenu::OnGameQulity(const Value&) {
    PlaySound(uisound.bt_startgame);
    layout().ShowWindow(kWindow, false);
    layout().ShowWindow("gamequlity", true);
}

// Unlike the credits and quality buttons, this one does not hide the menu first.
void mainmenu::OnAchieveSur(const Value&) { layout().DoModule("achieve"); }

void mainmenu::OnPhoto(const Value&) {
    PlaySound(uisound.bt_OnPhoto);
    global().SystemRequest(g_SystemRospon.SE_SNAPSHOT);
}

void mainmenu::OnGameCenterSur(const Value&) { global().SystemRequest(g_SystemRospon.SE_LEADERBOARD); }

void mainmenu::OnVersion(const Value&) { global().SystemRequest(g_SystemRospon.SE_UPDATE); }

// The strings are the names the handlers are bound under, so renaming a method must leave its
// string alone. The table is built once, on the first call, on top of WindowModule's own.
const MethodTable& mainmenu::Methods() {
    static const MethodTable t{WindowModule::Methods(),
                               {{"OnShow", &mainmenu::OnShow},
                                {"OnShowOver", &mainmenu::OnShowOver},
                                {"OnKeyUp", &mainmenu::OnKeyUp},
                                {"StartGame", &mainmenu::StartGame},
                                {"GameCredit", &mainmenu::GameCredit},
                                {"OnGameQulity", &mainmenu::OnGameQulity},
                                {"OnAchieveSur", &mainmenu::OnAchieveSur},
                                {"OnPhoto", &mainmenu::OnPhoto},
                                {"OnGameCenterSur", &mainmenu::OnGameCenterSur},
                                {"OnVersion", &mainmenu::OnVersion}}};
    return t;
}

}  // namespace ck::ui
