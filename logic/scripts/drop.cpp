#include "logic/scripts/drop.h"

namespace ck::scripts {

void drop::EnemyDrop(EnemyCallback& table, const Vector3& pos, Entity* actor) {
    if (table.m_bDroped) {
        Print("EnemyDrop: the loot of " + table.m_name + " has dropped already");
        return;
    }
    table.m_bDroped = true;
    enemyDrops.push_back({std::static_pointer_cast<const EnemyCallback>(table.clone()), pos, actor});
}

void drop::DropPack(double count, const Vector3& pos, const DropItems& pack) {
    packDrops.push_back({count, pos, pack});
}

}  // namespace ck::scripts
