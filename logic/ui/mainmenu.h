// The main menu: start, credits, graphics quality, achievements, photo, leaderboard and
// the newer-version fetch. It leaves the back key to the host.
#pragma once

#include "logic/core/window_module.h"

namespace ck::ui {

class mainmenu : public WindowModule {
public:
    static constexpr const char* kWindow = "mainmenu";
    explicit mainmenu(Game& game) : WindowModule(game, kWindow) {}

    void OnShow(const Value& window);
    void OnShowOver(const Value& window);
    bool OnKeyUp(const Value& window, double key);

    void StartGame(const Value& control);
    void GameCredit(const Value& control);
    void OnGameQulity(const Value& control);
    void OnAchieveSur(const Value& control);
    void OnPhoto(const Value& control);
    void OnGameCenterSur(const Value& control);
    void OnVersion(const Value& control);

    // The player and crystal talent bonuses were applied in this run.
    bool m_bUpdatePlayerInfo = false;

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnInit() override;
};

}  // namespace ck::ui
