#include "logic/scripts/portal_arena.h"

#include "host/host.h"
#include "logic/core/routes.h"

namespace ck::scripts {

InteractiveEntity* portal_arena::AddPortalArena(const Vector3& pos) {
    InteractiveEntity& portal = host().classes().NewInteractiveEntity(touch::OnPortalClick.name, Value());
    portal.SetPos(pos.Add({0, 3, 0}));
    host().entities().AddEntityRef(&portal, group::kClickable);
    Portal_arena.m_bOpened = true;
    return &portal;
}

}  // namespace ck::scripts
