// The scene, level and difficulty select.
#pragma once

#include "../core/module.h"

namespace ck {
class UiWindow;
class UiControl;
}

namespace ck::ui {

class selectsence : public Module {
public:
    explicit selectsence(Game& game);
    // Scrolls the scene cards back to the card last chosen.
    void SelectPreScence();
    double m_preScenceCalls = 0;
    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }
};

}  // namespace ck::ui
