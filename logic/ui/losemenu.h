// The defeat screen.
#pragma once

#include "logic/core/window_module.h"

namespace ck::ui {

class losemenu : public WindowModule {
public:
    static constexpr const char* kWindow = "losemenu";
    explicit losemenu(Game& game) : WindowModule(game, kWindow) {}

    // Routed call: ends the market guide and its bubble.
    double GuideDialogOff(const Value& wp, const Value& lp, const Value& id);

    bool m_bGuide = false;  // the market guide is running

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }
};

}  // namespace ck::ui
