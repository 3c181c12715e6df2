// The pause menu window: its button on the HUD shows the wave counter.
#pragma once

#include "logic/core/window_module.h"

namespace ck::ui {

class pause : public WindowModule {
public:
    static constexpr const char* kWindow = "pause";
    explicit pause(Game& game) : WindowModule(game, kWindow) {}

    // In a story level of a battle map: the current and total wave on the pause button.
    void UpdateScenceAndWaveInfo(double curWave, double totalWave);

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }
};

}  // namespace ck::ui
