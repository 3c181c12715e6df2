// The in-level HUD window.
#pragma once

#include <string>

#include "window_module.h"

namespace ck::ui {

class fight : public WindowModule {
public:
    static constexpr const char* kWindow = "fight";
    explicit fight(Game& game) : WindowModule(game, kWindow) {}

    // Routed calls.
    double PetHungryDialogOff(const Value& lp, const Value& wp, const Value& id);

    std::string m_hungryPet;  // key of the pet that asked to be fed, "" when none

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }
};

}  // namespace ck::ui
