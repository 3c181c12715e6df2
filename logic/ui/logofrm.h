// The game logo: shown for 3 s, then the main menu with the 3D scene on.
#pragma once

#include "../core/module.h"

namespace ck {
class UiWindow;
class UiControl;
}

namespace ck::ui {

class logofrm : public Module {
public:
    explicit logofrm(Game& game);
    void OnShow(UiWindow* window);
    void OnTimingMsg(UiControl* control);
    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }
};

}  // namespace ck::ui
