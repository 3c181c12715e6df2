// The HUD's crystal-heal drawer: how many crystal heals are held.
#pragma once

#include "logic/core/window_module.h"

namespace ck {
class UiStatic;
}

namespace ck::ui {

class crystaladd : public WindowModule {
public:
    static constexpr const char* kWindow = "crystaladd";
    explicit crystaladd(Game& game) : WindowModule(game, kWindow) {}

    // "x" and the crystal heals held.
    void UpdateCount();

    UiStatic* st_Count = nullptr;  // "Count"

protected:
    void OnInit() override;
};

}  // namespace ck::ui
