// The chargers' and the self-destructors' tables.
#pragma once

#include "logic/scripts/actor_callback_enemy.h"

namespace ck::scripts {

class cb_cc : public CallbackTableOf<cb_cc, EnemyCallback> {
public:
    explicit cb_cc(Game& game);

    void Onyidong(Entity* actor);
    void Onsiwang(Entity* actor) { Sound(actor, "audio/cc_siwang.ogg"); }
    void Ongongji(Entity* actor);

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }
};

class cb_sm : public CallbackTableOf<cb_sm, EnemyCallback> {
public:
    explicit cb_sm(Game& game);

    bool m_bExplode = false;  // it has attacked, which is its explosion

    void Onsiwang(Entity* actor) { Sound(actor, "audio/sm_siwang.ogg"); }
    void Onzibao(Entity* actor) { Sound(actor, "audio/sm_zibao.ogg"); }
    void OnAtk(Entity*) { m_bExplode = true; }
    // One that blew itself up is not credited.
    void OnDie(Entity* actor);

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }
};

}  // namespace ck::scripts
