// The dark portal to the boss arena.
#pragma once

#include "host/vector3.h"
#include "logic/core/module.h"

namespace ck {
class InteractiveEntity;
}

namespace ck::scripts {

// The portal's prototype.
struct PortalArena {
    bool m_bOpened = false;  // a portal is open in this level
};

class portal_arena : public Module {
public:
    explicit portal_arena(Game& game) : Module(game) {}

    PortalArena Portal_arena;

    // Opens the portal at pos: a clickable entity 3 above the point. Its fading, timing
    // out and the walk into the arena come with the boss arena.
    InteractiveEntity* AddPortalArena(const Vector3& pos);
};

}  // namespace ck::scripts
