// The chargers' and the self-destructors' tables.
#pragma once

#include "logic/scripts/actor_callback_enemy.h"

namespace ck::scripts {

class cb_cc : public CallbackTableOf<cb_cc, EnemyCallback> {
public:
    explicit cb_cc(Game& game);

    void Onyidong(Entity*) {}
    void Onsiwang(Entity*) {}
    void Ongongji(Entity*) {}

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }
};

class cb_sm : public CallbackTableOf<cb_sm, EnemyCallback> {
public:
    explicit cb_sm(Game& game);

    bool m_bExplode = false;  // it has attacked, which is its explosion

    void Onsiwang(Entity*) {}
    void Onzibao(Entity*) {}

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }
};

}  // namespace ck::scripts
