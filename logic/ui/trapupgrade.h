// The trap upgrade dialog: the trap page's current trap one level up, for gold or
// diamonds. A paid upgrade always succeeds, and the first one adds the trap to the bag.
#pragma once

#include "logic/core/window_module.h"

namespace ck {
class PropertyItem;
class UiButton;
class UiStatic;
}  // namespace ck

namespace ck::ui {

class trapupgrade : public WindowModule {
public:
    static constexpr const char* kWindow = "trapupgrade";
    explicit trapupgrade(Game& game) : WindowModule(game, kWindow) {}

    void OnShow(const Value& window);
    void OnClose(const Value& button);
    void OnGold(const Value&) { Upgrade(false); }
    void OnDia(const Value&) { Upgrade(true); }
    void AddTag() {}

    // The prices of the next level, or "MAX" at the last one.
    void UpdateMoney();

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnInit() override;
    void OnBack() override { OnClose({}); }

private:
    PropertyItem* CurrentTrap();
    void Upgrade(bool diamonds);
    // A price above 0 makes its side usable; any other greys it and reads "--".
    void ShowSide(bool diamonds, double price, bool offered);

    UiButton *m_btGold = nullptr, *m_btDia = nullptr;
    UiStatic *m_goldValue = nullptr, *m_diaValue = nullptr, *m_goldSym = nullptr, *m_diaSym = nullptr;
    UiStatic *m_upAni = nullptr, *m_maxTip = nullptr;
};

}  // namespace ck::ui
