// Shared UI state and functions of every window module.
#pragma once

#include "../core/module.h"

namespace ck::ui {

class uiglobal : public Module {
public:
    explicit uiglobal(Game& game);

    bool g_bShowRevive = false;  // the revive offer is up

    // Pops the achievement up once: nothing when its flag is already set.
    void ShowPopWnd(double id);
};

}  // namespace ck::ui
