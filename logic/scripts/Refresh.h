// A table with one method that writes a debug line; no module loads it.
#pragma once

#include "logic/core/module.h"

namespace ck::scripts {

class Refresh : public Module {
public:
    explicit Refresh(Game& game) : Module(game) {}
    void Update() { Print("Refresh:update"); }

    static const MethodTable& Methods() {
        static const MethodTable t{{"Update", &Refresh::Update}};
        return t;
    }
    const MethodTable& methods() const override { return Methods(); }
};

}  // namespace ck::scripts
