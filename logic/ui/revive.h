// The revive window: the paid revive offer after a death.
#pragma once

#include "../../host/ui/button.h"
#include "../core/module.h"

namespace ck::ui {

class revive : public Module {
public:
    explicit revive(Game& game);

    // Diamonds charged by the level's death count (the 4th and later deaths cost the last).
    static constexpr double ReviveDiamond[] = {1, 2, 3, 5};

    void OnShow(UiControl* window);
    void OffShow(UiControl* window);
    // A press of "DrugBt": charges the price and leaves the press state 1 for the
    // player's callbacks; without enough diamonds the press state is cleared.
    void OnDrugBt(UiButton* button);
    void OnResetReviveBt();
    void OnGiveUp();

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }
};

}  // namespace ck::ui
