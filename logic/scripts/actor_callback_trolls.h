// The trolls' tables: the troll and the mine troll.
#pragma once

#include "logic/scripts/actor_callback_enemy.h"

namespace ck::scripts {

class cb_trl : public CallbackTableOf<cb_trl, EnemyCallback> {
public:
    explicit cb_trl(Game& game);

    double m_dist = 10;  // distance from the crystal at which the troll turns on it

    void OnUpdate(Entity*) {}
    void OnHitGround(Entity*) {}
    void OnHit1(Entity*) {}
    void OnHit2(Entity*) {}
    void OnHit3(Entity*) {}
    void OnHoujiao(Entity*) {}
    void OnHoujiao1(Entity*) {}
    void OnHoujiao2(Entity*) {}
    void Onsiwang(Entity*) {}

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }
};

// Only its own events: its death is not mapped.
class cb_trl_mine : public CallbackTableOf<cb_trl_mine, EnemyCallback> {
public:
    explicit cb_trl_mine(Game& game);

    double m_dist = 10;

    void OnUpdate(Entity*) {}
    void Onsiwang(Entity*) {}
    void Onyidong(Entity*) {}
    void Onyidongy(Entity*) {}
    void Ongongji1(Entity*) {}
    void Ongongji2(Entity*) {}
    void Ongongji3(Entity*) {}
    void Oncjb(Entity*) {}
    void Onfire(Entity*) {}

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }
};

}  // namespace ck::scripts
