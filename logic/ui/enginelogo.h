// The second window of the host's logo chain: it hides itself at its show effect.
#pragma once

#include "logic/core/window_module.h"

namespace ck::ui {

class enginelogo : public WindowModule {
public:
    static constexpr const char* kWindow = "enginelogo";
    explicit enginelogo(Game& game) : WindowModule(game, kWindow) {}

    void EffectOn(const Value& window);
    void EffectOff(const Value& window);

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }
};

}  // namespace ck::ui
