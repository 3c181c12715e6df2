// The pause menu: opened from the pause strip over a stopped level.
#pragma once

#include "logic/core/window_module.h"

namespace ck::ui {

class pausemenu : public WindowModule {
public:
    static constexpr const char* kWindow = "pausemenu";
    explicit pausemenu(Game& game) : WindowModule(game, kWindow) {}

    void OnShow(const Value& window);
    // Back to the level: the HUD shows and the level runs again. The three arguments are not read.
    void ReturnClick(const Value& msg, const Value& lp, const Value& wp);

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnBack() override { ReturnClick({}, {}, {}); }

private:
    // The menu's buttons that lead away from the level.
    void EnableLeaveButtons(bool usable);
};

}  // namespace ck::ui
