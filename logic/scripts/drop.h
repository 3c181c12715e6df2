// Loot drops. Until the loot rules are built, the drop routines keep what they are
// given, so the enemy handlers can be followed and tested.
#pragma once

#include <memory>
#include <vector>

#include "host/vector3.h"
#include "logic/core/module.h"
#include "logic/scripts/actor_callback_enemy.h"

namespace ck {
class Entity;
}

namespace ck::scripts {

class drop : public Module {
public:
    explicit drop(Game& game) : Module(game) {}

    struct EnemyDropCall {
        std::shared_ptr<const EnemyCallback> table;  // a snapshot of the table as it was given
        Vector3 pos;
        Entity* actor = nullptr;
    };
    struct DropPackCall {
        double count = 0;
        Vector3 pos;
        DropItems pack;
    };

    // Drops an enemy's loot once: a table whose loot has dropped drops nothing more.
    void EnemyDrop(EnemyCallback& table, const Vector3& pos, Entity* actor);
    void DropPack(double count, const Vector3& pos, const DropItems& pack);

    std::vector<EnemyDropCall> enemyDrops;
    std::vector<DropPackCall> packDrops;
};

}  // namespace ck::scripts
