// The trolls' tables: the troll and the mine troll.
#pragma once

#include <array>

#include "logic/scripts/actor_callback_enemy.h"

namespace ck::scripts {

class cb_trl : public CallbackTableOf<cb_trl, EnemyCallback> {
public:
    explicit cb_trl(Game& game);

    double m_dist = 10;  // distance from the crystal at which the troll turns on it

    void OnUpdate(Entity* actor);
    void OnHitGround(Entity* actor);
    // The damage of the blow about to land, by difficulty.
    void OnHit1(Entity* actor) { Blow(actor, {200, 2000, 4000}); }
    void OnHit2(Entity* actor) { Blow(actor, {80, 800, 1600}); }
    void OnHit3(Entity* actor) { Blow(actor, {100, 1000, 2000}); }
    void OnHoujiao(Entity* actor) { Sound(actor, "audio/troll_houjiao.ogg"); }
    void OnHoujiao1(Entity* actor) { Sound(actor, "audio/troll_houjiao1.ogg"); }
    void OnHoujiao2(Entity* actor) { Sound(actor, "audio/troll_houjiao2.ogg"); }
    void Onsiwang(Entity* actor) { Sound(actor, "audio/troll_siwang.ogg"); }
    void OnDrop(Entity* actor);

private:
    void Blow(Entity* actor, std::array<double, 3> base);

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }
};

// Only its own events: its death is not mapped.
class cb_trl_mine : public CallbackTableOf<cb_trl_mine, EnemyCallback> {
public:
    explicit cb_trl_mine(Game& game);

    double m_dist = 10;

    void OnUpdate(Entity*) {}
    void Onsiwang(Entity* actor) { Sound(actor, "audio/troll_siwang.ogg"); }
    void Onyidong(Entity* actor) { Step(actor); }
    void Onyidongy(Entity* actor) { Step(actor); }
    void Ongongji1(Entity* actor) { Sound(actor, "audio/gongji1.ogg"); }
    void Ongongji2(Entity* actor) { Sound(actor, "audio/gongji2.ogg"); }
    void Ongongji3(Entity* actor) { Sound(actor, "audio/xuanfengzhan.ogg"); }
    void Oncjb(Entity* actor) { Sound(actor, "audio/cjb.ogg"); }
    void Onfire(Entity* actor) { Sound(actor, "audio/chongjibo.ogg"); }
    void OnDrop(Entity* actor);

private:
    void Step(Entity* actor);

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }
};

}  // namespace ck::scripts
