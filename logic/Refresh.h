// A table with one method that writes a debug line; no module loads it.
#pragma once

#include "core/module.h"

namespace ck {

class Refresh : public Module {
public:
    explicit Refresh(Game& game) : Module(game) {}
    void Update() { Print("Refresh:update"); }
};

}  // namespace ck
