// Laying a trap or a ward from one level record.
#pragma once

#include "host/vector3.h"
#include "logic/core/module.h"
#include "logic/scripts/traps.h"

namespace ck {
class Entity;
}

namespace ck::scripts {

class create_trap : public Module {
public:
    explicit create_trap(Game& game) : Module(game) {}

    // trapType 0 lays a Trap, 1 a Ward, at pos in entity group 6; the host owns it.
    // Any other type, or a record of the other kind, lays nothing and returns null.
    Entity* createTrap(double trapType, const TrapLevel& property, const Vector3& pos);
};

}  // namespace ck::scripts
