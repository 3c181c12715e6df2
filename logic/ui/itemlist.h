// The HUD's potion drawer.
#pragma once

#include "window_module.h"

namespace ck::ui {

class itemlist : public WindowModule {
public:
    static constexpr const char* kWindow = "itemlist";
    explicit itemlist(Game& game) : WindowModule(game, kWindow) {}

    // The held counts: the drawer's rows and the crystal heals of "crystaladd".
    void UpdateDrugNum();
    // "x" and the crystal heals held, on "crystaladd".
    void UpdateCrystalCount();

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }
};

}  // namespace ck::ui
