// The dark portal to the boss arena: some big enemies leave it instead of their loot, at
// most one per attempt. Walking into it abandons the running level and loads the arena.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "host/value.h"
#include "host/vector3.h"
#include "logic/core/module.h"
#include "logic/scripts/actor_callback.h"

namespace ck {
class EntityManager;
class InteractiveEntity;
class Player;
}  // namespace ck

namespace ck::scripts {

// The portal's prototype, and the callback table of each opened portal's entity.
struct PortalArena : CallbackTableOf<PortalArena, ActorCallback> {
    explicit PortalArena(Game& game);

    // Arms after 3 s, takes in a living player who walks within reach, and fades out
    // unentered from 60 s.
    void OnUpdate(const Value& actor);

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

    std::optional<Vector3> m_pos;  // the drop position; the entity stands 3 above it
    double m_radius2 = 4;          // squared walk-in distance
    std::string m_effect = "scene/effects/characters/dec_portal_dw.fxp";
    InteractiveEntity* m_actor = nullptr;
    Player* m_player = nullptr;
    EntityManager* m_entMgr = nullptr;
    bool m_bOpened = false;  // on the prototype only: a portal was opened in this attempt
    double m_timer = 0;
    bool m_bEnabled = false, m_bEntered = false;
    int m_step = 1;  // after the entry: 1 the passage, 2 the scene request, 3 done
    bool m_bTimerOver = false;
    bool m_bRemoved = false;  // expired and taken out of the scene: out of reach

private:
    void Enter();
};

class portal_arena : public Module {
public:
    explicit portal_arena(Game& game) : Module(game), Portal_arena(game) {}

    PortalArena Portal_arena;

    // Opens a portal at pos: a clickable entity 3 above the point, fading in.
    std::shared_ptr<PortalArena> AddPortalArena(const Vector3& pos);
    // The portal's touch function: the portal is not touchable, so it does nothing.
    void OnPortalClick(const Value& portal, const Value& owner);

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }
};

}  // namespace ck::scripts
