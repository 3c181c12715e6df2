// The goblins' tables: warriors, archers and witch doctors.
#pragma once

#include "logic/scripts/actor_callback_enemy.h"

namespace ck::scripts {

// Gives each goblin kind its own sounds and loot over the shared enemy behaviour. OnAtk and
// OnSnicker are not virtual: events find them through the method table, so a new handler needs an
// entry in Methods() as well as a declaration.
class cb_gbl_ft : public CallbackTableOf<cb_gbl_ft, EnemyCallback> {
public:
    explicit cb_gbl_ft(Game& game);
    // How far off the player still hears a warrior's taunt.
    static constexpr double farAway = 80;

    void OnAtk(Entity* actor);
    void OnSnicker(Entity* actor);

    static const MethodTable& Methods();
    // The virtual door to the static table: through it a base pointer reaches the handlers of the
    // actual kind.
    const MethodTable& methods() const override { return Methods(); }

protected:
    void DieSound(Entity* actor) override;
};

class cb_gbl_ac : public CallbackTableOf<cb_gbl_ac, EnemyCallback> {
public:
    explicit cb_gbl_ac(Game& game);
    void OnAtk(Entity* actor);

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

protected:
    void DieSound(Entity* actor) override;
};

class cb_gbl_wd : public CallbackTableOf<cb_gbl_wd, EnemyCallback> {
public:
    explicit cb_gbl_wd(Game& game);
    void OnAtk(Entity* actor);

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

protected:
    void DieSound(Entity* actor) override;
};

}  // namespace ck::scripts
