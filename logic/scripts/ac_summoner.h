// The summoner boss of the arena: its table, and the two tables that carry the
// loot of its red and blue copies.
#pragma once

#include <memory>
#include <optional>

#include "host/vector3.h"
#include "logic/core/module.h"
#include "logic/scripts/actor_callback_enemy.h"

namespace ck::scripts {

class cb_summoner : public CallbackTableOf<cb_summoner, EnemyCallback> {
public:
    explicit cb_summoner(Game& game);

    double m_timer = 0;  // seconds the table has been updated
    bool m_bMirror = false;  // a red or blue copy
    double m_fMirrorRatio = 0.75;  // the health fraction below which the next summon is a split
    double m_iSummonType = 1;  // the prepared summon: 0 a split, 1 a demon
    std::optional<Vector3> m_vSummonPos0, m_vSummonPos1;
    double m_summonRate = 0.2;  // carried; read by nothing
    double m_listSum = 8;       // carried; read by nothing

    void OnDrop(Entity* actor);
    void OnSummon(Entity* actor, const Value& action);
    void OnSummonBegin(Entity* actor);
    void OnAtkSound(Entity* actor) { Sound(actor, "audio/dw_spell.ogg"); }
    void OnBornSound(Entity* actor) { Sound(actor, "audio/spell_dw_mirror.ogg"); }
    void OnDieSound(Entity* actor) { Sound(actor, "audio/dw_boss_die.ogg"); }
    void OnUpdate(Entity*) { m_timer += ElapsedTime(); }

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }
};

class ac_summoner : public Module {
public:
    explicit ac_summoner(Game& game);

    // The prototype every summoner copies, and the copies whose packs go to the red
    // and the blue mirror.
    scripts::cb_summoner& cb_summoner() const { return *cb_summoner_; }
    const scripts::cb_summoner& cb_summoner_fire() const { return *cb_summoner_fire_; }
    const scripts::cb_summoner& cb_summoner_ice() const { return *cb_summoner_ice_; }

private:
    std::shared_ptr<scripts::cb_summoner> cb_summoner_, cb_summoner_fire_, cb_summoner_ice_;
};

}  // namespace ck::scripts
