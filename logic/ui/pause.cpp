#include "logic/ui/pause.h"

#include "host/ui/static.h"
#include "logic/core/game.h"
#include "logic/scripts/global.h"

namespace ck::ui {

// The two digit images of the pause button are "CurWave" and "TotalWave" in our layout.
void pause::UpdateScenceAndWaveInfo(double curWave, double totalWave) {
    const auto& gl = game().global();
    if (gl.g_curScene < 2 || gl.g_curLevel < 1 || gl.g_curLevel > 3) return;
    UiWindow& frame = layout().GetFrame(kWindow);
    frame.Child<UiStatic>("CurWave").PlaySymbol("crystal_hp_" + FormatNumber(curWave));
    frame.Child<UiStatic>("TotalWave").PlaySymbol("crystal_hp_" + FormatNumber(totalWave));
}

const MethodTable& pause::Methods() {
    static const MethodTable t{WindowModule::Methods(),
                               {{"UpdateScenceAndWaveInfo", &pause::UpdateScenceAndWaveInfo}}};
    return t;
}

}  // namespace ck::ui
