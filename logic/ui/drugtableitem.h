// The row template of the potion and hot-item tables: a row's quantity label passes
// its choice to the potion page, while that page is the market's current tab.
#pragma once

#include "logic/core/window_module.h"

namespace ck::ui {

class drugtableitem : public WindowModule {
public:
    static constexpr const char* kWindow = "drugtableitem";
    static constexpr double kPotionTab = 3;
    explicit drugtableitem(Game& game) : WindowModule(game, kWindow) {}

    void OnClickLable(const Value& tabs, double index);

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }
};

}  // namespace ck::ui
