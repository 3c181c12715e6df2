// The HUD's crystal-heal drawer: how many crystal heals are held.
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
    explicit crystaladd(Game& game) : WindowModule(game, kWindow) {}

    // "x" and the crystal heals held.
    void UpdateCount();

    // The heal's cool-down ends and the button is usable again.
    void Reset();
    // "AddHp": one held crystal potion heals the crystal by its catalogue value, up to the
    // crystal's maximum.
    void OnAddHp(const Value& window);

    UiStatic* st_Count = nullptr;          // "Count"
    UiButton* bt_AddHp = nullptr;          // "AddHp", the heal button
    UiCooldownMask* m_Cdmask = nullptr;    // "Cdmask", the heal's cool-down cover

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnInit() override;
};

}  // namespace ck::ui
