// The loading screen.
#pragma once

#include "../core/module.h"

namespace ck {
class UiWindow;
class UiControl;
}

namespace ck::ui {

class loading : public Module {
public:
    explicit loading(Game& game);
    // The player's tap once the load has finished: play starts.
    void OnClick(UiWindow* window);
    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }
};

}  // namespace ck::ui
