#include "logic/ui/pause.h"

#include "host/layout.h"
#include "host/level.h"
#include "host/ui/button.h"
#include "host/ui/static.h"
#include "logic/core/game.h"
#include "logic/scripts/global.h"
#include "logic/ui/market.h"
#include "logic/ui/uiglobal.h"
#include "logic/ui/uisound.h"

namespace ck::ui {

void pause::OnPause(const Value&) {
    PlaySound(uisound.bt_pause);
    game().module<ui::market>().SetShowRevive(false);
    game().module<ui::uiglobal>().ShowFighMenu(0);
    host().level().Pause();
    layout().GetFrame(kWindow).Child<UiButton>("PauseBt").PlaySymbol("Pause");
    layout().DoModule("pausemenu");
    host().ui().EnableGameInput(false);
}

void pause::OnBack() {
    if (!host().level().IsPause()) OnPause(m_window);
}

// The two digit images of the pause button are "CurWave" and "TotalWave" in our layout.
void pause::UpdateScenceAndWaveInfo(double curWave, double totalWave) {
    const auto& gl = game().global();
    if (gl.g_curScene < 2 || gl.g_curLevel < 1 || gl.g_curLevel > 3) return;
    m_bShowWaveInfo = true;
    UiWindow& frame = layout().GetFrame(kWindow);
    frame.Child<UiStatic>("CurWave").PlaySymbol("crystal_hp_" + FormatNumber(curWave));
    frame.Child<UiStatic>("TotalWave").PlaySymbol("crystal_hp_" + FormatNumber(totalWave));
}

const MethodTable& pause::Methods() {
    static const MethodTable t{WindowModule::Methods(),
                               {{"OnPause", &pause::OnPause},
                                {"SetShowWaveInfo", &pause::SetShowWaveInfo},
                                {"UpdateScenceAndWaveInfo", &pause::UpdateScenceAndWaveInfo}}};
    return t;
}

}  // namespace ck::ui
