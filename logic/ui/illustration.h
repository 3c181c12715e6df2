// A picture window that no screen opens; it only keeps its window.
#pragma once

#include "logic/core/window_module.h"

namespace ck::ui {

class illustration : public WindowModule {
public:
    static constexpr const char* kWindow = "illustration";
    explicit illustration(Game& game) : WindowModule(game, kWindow) {}

    void EffectOff(const Value& window);

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }
};

}  // namespace ck::ui
