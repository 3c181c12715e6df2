// The HUD's crystal-heal button: one crystal potion heals the defended crystal, under a
// 15-second cool-down of its own.
#pragma once

#include "logic/core/window_module.h"

namespace ck {
class UiButton;
class UiCooldownMask;
class UiStatic;
}  // namespace ck

namespace ck::ui {

class crystaladd : public WindowModule {
public:
    static constexpr const char* kWindow = "crystaladd";
    static constexpr double kCoolDown = 15;
    explicit crystaladd(Game& game) : WindowModule(game, kWindow) {}

    void OnShow(const Value& window);
    // The heal button, also pressed by the potion drawer for "crystal1".
    void OnAddHp(const Value& button);
    void OnCdTimeOver(const Value& mask);

    // "x" and the crystal heals held.
    void UpdateCount();

    // The heal's cool-down ends and the button is usable again.
    void Reset();

    UiStatic* st_Count = nullptr;          // "Count"
    UiButton* bt_AddHp = nullptr;          // "AddHp", the heal button
    UiCooldownMask* m_Cdmask = nullptr;    // "Cdmask", the heal's cool-down cover

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnInit() override;
};

}  // namespace ck::ui
