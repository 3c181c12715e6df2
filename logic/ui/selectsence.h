// The scene, level and difficulty select.
#pragma once

#include "logic/core/window_module.h"

namespace ck::ui {

class selectsence : public WindowModule {
public:
    static constexpr const char* kWindow = "selectsence";
    explicit selectsence(Game& game) : WindowModule(game, kWindow) {}
    // Scrolls the scene cards back to the card last chosen.
    void SelectPreScence();
    double m_preScenceCalls = 0;
    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }
};

}  // namespace ck::ui
