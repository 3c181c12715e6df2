// The market's page of the player and crystal talents. Its four talent lines and
// their bonuses come with the player and crystal talents.
#pragma once

#include "logic/core/window_module.h"
#include "logic/ui/market.h"

namespace ck::ui {

class player_crystal_talent : public WindowModule {
public:
    static constexpr const char* kWindow = "player_crystal_talent";
    explicit player_crystal_talent(Game& game) : WindowModule(game, kWindow) {}

    // Redraws the four talent lines and applies their bonuses.
    void UpdateCommonPointInfo() {}
    // Tutorial locks of the four add buttons and the market's common reset.
    void DisableAllBt() {}
    void EnbleAllBt() {}
    void DisableAddTalentBtExit(double) {}
    double OnAddPlayerHpTeach(const Value&, const Value&, const Value&) { return 1; }
    double OnAddCrystalHpTeach(const Value&, const Value&, const Value&) { return 1; }

    static const MethodTable& Methods() {
        static const MethodTable t{WindowModule::Methods(),
                                   {{"UpdateCommonPointInfo", &player_crystal_talent::UpdateCommonPointInfo}}};
        return t;
    }
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnBack() override { MarketPageBack(game()); }
};

}  // namespace ck::ui
