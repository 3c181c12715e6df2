// The HUD window "fight".
#pragma once

#include "../core/module.h"

namespace ck::ui {

class fight : public Module {
public:
    explicit fight(Game& game);

    // The player reached a new grade: the grade achievements by band; returns 1.
    double OnLevelUp(const Value& lp, const Value& wp, double id);

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }
};

}  // namespace ck::ui
