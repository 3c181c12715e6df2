// The HUD's trap drawer.
#pragma once

#include "logic/core/window_module.h"

namespace ck::ui {

class traplist : public WindowModule {
public:
    static constexpr const char* kWindow = "traplist";
    explicit traplist(Game& game) : WindowModule(game, kWindow) {}

    // Routed call: id 1 makes the next trap laid from the drawer free, any other id ends that.
    double EnableFreeUse(const Value&, const Value&, double id) {
        m_bFreeUse = id == 1;
        return 1;
    }
    // Every row's cool-down ends: a new level starts with every trap ready.
    void Reset();

    bool m_bFreeUse = false;

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }
};

}  // namespace ck::ui
