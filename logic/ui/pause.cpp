/*
 * Stops the level and opens the pause menu, and keeps a three-part wave counter in step with the
 * strip. OnPause is the shared path for the pause button, the photo button and the back key.
 * UpdateScenceAndWaveInfo sets the counter's images and m_bShowWaveInfo; OffShowOver hides the
 * counter and OnShowOver restores it from that flag.
 */
#include "logic/ui/pause.h"

#include <cmath>

#include "host/layout.h"
#include "host/level.h"
#include "host/ui/button.h"
#include "host/ui/static.h"
#include "logic/core/game.h"
#include "logic/scripts/global.h"
#include "logic/ui/channel.h"
#include "logic/ui/market.h"
#include "logic/ui/uiglobal.h"
#include "logic/ui/uisound.h"

namespace ck::ui {

namespace {
constexpr const char* kCounter[] = {"curWave", "waveSlash", "totleWave"};
}  // namespace

void pause::OnInit() {
    m_window->SetPriority(2);
    ShowWaveCounter(false);
}

void pause::ShowWaveCounter(bool show) {
    for (const char* name : kCounter) Child<UiStatic>(name)->Show(show);
}

void pause::OnPause(const Value&) {
    PlaySound(uisound.bt_pause);
    game().module<ui::market>().SetShowRevive(false);
    // The fight menu, the level and the game input are switched off here and switched on again by
    // ReturnClick of the pause menu; a change to one side needs the other.
    game().module<ui::uiglobal>().ShowFighMenu(0);
    host().level().Pause();
    layout().GetFrame(kWindow).Child<UiButton>("PauseBt").PlaySymbol("Pause");
    layout().DoModule("pausemenu");
    host().ui().EnableGameInput(false);
}

void pause::OnPhoto(const Value& window) {
    PlaySound(uisound.bt_OnPhoto);
    // Requested before OnPause opens the menu over the scene.
    global().SystemRequest(g_SystemRospon.SE_SNAPSHOT);
    OnPause(window);
}

void pause::OnBack() {
    if (!host().level().IsPause()) OnPause(m_window);
}

void pause::UpdateScenceAndWaveInfo(double curWave, double totalWave) {
    const auto& gl = game().global();
    // Level 3 in scene 2 passes; level 3 in scene 1, or level 0 in any scene, leaves the counter
    // as it was.
    if (gl.g_curLevel <= 0 || gl.g_curScene <= 1) return;
    // The image names are built from these numbers, and NaN or infinity has no digits to name one.
    if (!std::isfinite(curWave) || !std::isfinite(totalWave)) {
        Print("pause: no wave counter for wave " + FormatNumber(curWave) + " of " + FormatNumber(totalWave));
        return;
    }
    m_bShowWaveInfo = true;
    UiWindow& frame = layout().GetFrame(kWindow);
    // The fraction is cut off, so wave 3.7 uses crystal_hp_3.
    frame.Child<UiStatic>("curWave").PlaySymbol("crystal_hp_" + FormatNumber(std::trunc(curWave)));
    frame.Child<UiStatic>("totleWave").PlaySymbol("crystal_hp_" + FormatNumber(std::trunc(totalWave)));
    for (const char* name : kCounter) frame.Child<UiStatic>(name).Show(true);
}

void pause::OnShowOver(const Value& window) {
    if (!IsOwn(window)) return;
    Child<UiButton>("TakePhto")->Show(game().module<channel>().m_bSharePhoto);
    ShowWaveCounter(m_bShowWaveInfo);
}

void pause::OffShowOver(const Value& window) {
    if (IsOwn(window)) ShowWaveCounter(false);
}

const MethodTable& pause::Methods() {
    static const MethodTable t{WindowModule::Methods(),
                               {{"OnPause", &pause::OnPause},
                                {"OnPhoto", &pause::OnPhoto},
                                {"SetShowWaveInfo", &pause::SetShowWaveInfo},
                                {"UpdateScenceAndWaveInfo", &pause::UpdateScenceAndWaveInfo},
                                {"OnShowOver", &pause::OnShowOver},
                                {"OffShowOver", &pause::OffShowOver}}};
    return t;
}

}  // namespace ck::ui
