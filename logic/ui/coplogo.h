// The first window of a logo chain that only the host can start: it hides itself at its
// show effect and hands over to the engine logo at its hide effect.
#pragma once

#include "logic/core/window_module.h"

namespace ck::ui {

class coplogo : public WindowModule {
public:
    static constexpr const char* kWindow = "coplogo";
    explicit coplogo(Game& game) : WindowModule(game, kWindow) {}

    void EffectOn(const Value& window);
    void EffectOff(const Value& window);

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }
};

}  // namespace ck::ui
