// The game logo: shown for 3 s, then the main menu with the 3D scene on.
#pragma once

#include "logic/core/window_module.h"

namespace ck::ui {

class logofrm : public WindowModule {
public:
    static constexpr const char* kWindow = "logofrm";
    explicit logofrm(Game& game) : WindowModule(game, kWindow) {}
    void OnShow(UiWindow* window);
    void OnTimingMsg(UiControl* control);
    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }
};

}  // namespace ck::ui
