// The pause menu: opened from the pause strip over a stopped level.
#pragma once

#include "logic/core/window_module.h"

namespace ck::ui {

class pausemenu : public WindowModule {
public:
    static constexpr const char* kWindow = "pausemenu";
    explicit pausemenu(Game& game) : WindowModule(game, kWindow) {}

    void OnShow(const Value& window);
    void OnShowOver(const Value& window);
    // Back to the level: the HUD shows and the level runs again. The three arguments are not read.
    void ReturnClick(const Value& msg, const Value& lp, const Value& wp);
    void SetClick(const Value& msg, const Value& lp, const Value& wp);
    // The quit dialog.
    void RetryClick(const Value& msg, const Value& lp, const Value& wp);
    // The restart dialog.
    void OnReStart(const Value& window);
    // The rating page; the first rating of a saved game gives diamonds.
    void OnGradeSur(const Value& window);
    void OnGameCenterSur(const Value& window);
    void OnHelpBt(const Value& window);

    static constexpr double kRatingDiamonds = 3;

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnBack() override { ReturnClick({}, {}, {}); }

private:
    // The menu's buttons that lead away from the level.
    void EnableLeaveButtons(bool usable);
    // The next level start opens no drawer and no revive offer left from this one.
    void ForgetLevelFlags();
};

}  // namespace ck::ui
