// The dark portal to the boss arena.
#pragma once

#include "logic/core/module.h"

namespace ck::scripts {

// The portal's prototype.
struct PortalArena {
    bool m_bOpened = false;  // a portal is open in this level
};

class portal_arena : public Module {
public:
    explicit portal_arena(Game& game) : Module(game) {}

    PortalArena Portal_arena;
};

}  // namespace ck::scripts
