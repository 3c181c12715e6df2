// The HUD's potion drawer.
#pragma once

#include "logic/core/window_module.h"

namespace ck {
class UiTable;
}

namespace ck::ui {

class itemlist : public WindowModule {
public:
    static constexpr const char* kWindow = "itemlist";
    explicit itemlist(Game& game) : WindowModule(game, kWindow) {}

    // The held counts: every row of the drawer and the crystal heals of "crystaladd".
    void UpdateDrugNum();
    // The crystal heals of "crystaladd" alone.
    void UpdateCrystalCount();
    // Every row's cool-down ends: a new level starts with every potion usable.
    void Reset();

    UiTable* m_itemTable = nullptr;  // "Item"

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

protected:
    void OnInit() override;
};

}  // namespace ck::ui
