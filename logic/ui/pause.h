// The pause strip of the HUD: the pause button, the photo button and the wave counter.
#pragma once

#include "logic/core/window_module.h"

namespace ck::ui {

class pause : public WindowModule {
public:
    static constexpr const char* kWindow = "pause";
    explicit pause(Game& game) : WindowModule(game, kWindow) {}

    // The level stops and the pause menu opens over it.
    void OnPause(const Value& window);
    // The snapshot, then the pause.
    void OnPhoto(const Value& window);
    void SetShowWaveInfo(bool b) { m_bShowWaveInfo = b; }
    // In a story level of a battle map: the current and total wave beside the pause button.
    void UpdateScenceAndWaveInfo(double curWave, double totalWave);
    void OnShowOver(const Value& window);
    void OffShowOver(const Value& window);

    bool m_bShowWaveInfo = false;  // the wave counter may be shown

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnInit() override;
    // A level already paused (a lesson, the market) is not paused over again.
    void OnBack() override;

private:
    void ShowWaveCounter(bool show);
};

}  // namespace ck::ui
