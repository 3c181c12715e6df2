// The demons' tables: the abyss demons an elemental cannon calls up, and the
// demon the summoner calls down.
#pragma once

#include <memory>
#include <string>

#include "logic/scripts/actor_callback_enemy.h"

namespace ck::scripts {

class cb_evil_cannon;

// The melee abyss demon; the ranged one is the same but for its fighting style and list.
class cb_abyss_demon_m : public CallbackTableOf<cb_abyss_demon_m, EnemyCallback> {
public:
    explicit cb_abyss_demon_m(Game& game);

    bool m_bFistRun = true;  // its effects are still to be bound
    std::shared_ptr<cb_evil_cannon> m_father;  // the cannon that called it up, if any
    std::string m_suffix;  // its name without "abyss_demon_"

    void update(Entity* actor);
    // Its death frees a place among its cannon's demons, once.
    void OnDie(Entity*);
    void OnDrop(Entity* actor);

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }
};

class cb_abyss_demon_r : public CallbackTableOf<cb_abyss_demon_r, EnemyCallback> {
public:
    explicit cb_abyss_demon_r(Game& game);

    bool m_bFistRun = true;
    std::shared_ptr<cb_evil_cannon> m_father;
    std::string m_suffix;

    void update(Entity* actor);
    void OnDie(Entity*);
    void OnDrop(Entity* actor);

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }
};

class cb_demon : public CallbackTableOf<cb_demon, EnemyCallback> {
public:
    explicit cb_demon(Game& game);

    std::shared_ptr<cb_evil_cannon> m_father;  // the summoner sets none

    void update(Entity*) {}
    void OnDie(Entity*);
    void OnDrop(Entity* actor);

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }
};

}  // namespace ck::scripts
