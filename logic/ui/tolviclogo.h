// The publisher logo: shown for 1.5 s with the 3D scene off, then the game logo.
#pragma once

#include "logic/core/window_module.h"

namespace ck::ui {

class tolviclogo : public WindowModule {
public:
    static constexpr const char* kWindow = "tolviclogo";
    explicit tolviclogo(Game& game) : WindowModule(game, kWindow) {}
    void OnShow(UiWindow* window);
    void OnTimingMsg(UiControl* control);
    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }
};

}  // namespace ck::ui
