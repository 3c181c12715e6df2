// The revive window: the paid revive offer after a death.
#pragma once

#include "logic/core/window_module.h"

namespace ck {
class UiButton;
}

namespace ck::ui {

class revive : public WindowModule {
public:
    static constexpr const char* kWindow = "revive";
    explicit revive(Game& game) : WindowModule(game, kWindow) {}

    // Diamonds charged by the level's death count (a count of 0 counts as 1; the
    // 4th and later deaths cost the last).
    static constexpr double ReviveDiamond[] = {1, 2, 3, 5};

    void OnShow(const Value& window);
    void OffShow(const Value& window);
    // A press of "DrugBt": charges the price and leaves the press state 1 for the
    // player's callbacks; without enough diamonds the level pauses for the no-money
    // dialog and the press state is cleared, so it is never read as a revive.
    void OnDrug(const Value& window);
    // Clears the press state; a charged press that was never honoured (the offer ran
    // out, was given up or stopped by the defeat) gives its price back.
    void OnResetReviveBt();
    // The give-up button. A press of "DrugBt" after it, in the same frame, is ignored:
    // the callbacks read the give-up first and would never honour the charge.
    void OnFailed(const Value& window);
    // The price of the next revive into "Count". A press already paid for keeps its
    // state, so the player's callbacks still honour it.
    void UpdateCountNum();

    // One charge per offer: a second press before the player's callbacks have read
    // the first must not take the price again.
    bool m_bCharged = false;
    double m_chargedPrice = 0;
    bool m_bGaveUp = false;  // OnFailed has run for this offer

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnInit() override;

private:
    // The price of the running death count.
    double Price() const;
    // Found by name: the player's callbacks run the offer before any layout is loaded.
    UiButton& DrugBt() const;
};

}  // namespace ck::ui
