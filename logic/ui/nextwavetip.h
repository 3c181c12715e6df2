// The banner announcing the next wave, and the shape of both wave banners: the wave
// number and the number of waves, written by the wave manager.
#pragma once

#include "logic/core/window_module.h"

namespace ck::ui {

class WaveBanner : public WindowModule {
public:
    using WindowModule::WindowModule;

protected:
    void OnInit() override;
};

class nextwavetip : public WaveBanner {
public:
    static constexpr const char* kWindow = "nextwavetip";
    explicit nextwavetip(Game& game) : WaveBanner(game, kWindow) {}
};

}  // namespace ck::ui
