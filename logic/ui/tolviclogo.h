// The publisher logo: shown for 1.5 s with the 3D scene off, then the game logo.
#pragma once

#include "../core/module.h"

namespace ck {
class UiWindow;
class UiControl;
}

namespace ck::ui {

class tolviclogo : public Module {
public:
    explicit tolviclogo(Game& game);
    void OnShow(UiWindow* window);
    void OnTimingMsg(UiControl* control);
    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }
};

}  // namespace ck::ui
