// Loot: what a dying enemy leaves, within the level's gold budget, and the pickups it places.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/value.h"
#include "host/vector3.h"
#include "logic/core/module.h"
#include "logic/scripts/actor_callback_enemy.h"

namespace ck {
class Entity;
class EntityManager;
class InteractiveEntity;
class Player;
}  // namespace ck

namespace ck::scripts {

// A pickup lying in the scene; also the callback table of its entity.
struct pickable_item : LogicTable {
    InteractiveEntity* m_entity = nullptr;
    InteractiveEntity* m_entity2 = nullptr;  // pointer icon
    EntityManager* m_entMgr = nullptr;
    Player* m_player = nullptr;
    DropItem m_func;  // the kind; a coin pair carries its amount
    std::optional<double> m_value;
    Vector3 m_pos;
    double m_age = 0;
    double m_duration = 60;
    bool m_bTimeUp = false;
    bool m_bPicked = false;
    bool m_bPickable = true;
    bool m_bInPack = false;
    double m_timer = 0;
    double m_money = 0;
    bool m_bMagnet = false;
    double m_maxSpeed = 30;
    Vector3 m_v;
};

// The look, life, budget value and condition of each pickup kind.
struct PickupKindRow {
    enum class Condition { None, PotionTutorial, PetLesson };
    const char* kind;
    const char* look;
    double life;
    double budget;
    Condition condition;
};
const std::vector<PickupKindRow>& PickupKinds();
const PickupKindRow* FindPickupKind(const std::string& kind);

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

    // Settles an enemy's loot once; `actor` is not read.
    void EnemyDrop(EnemyCallback& table, const Vector3& pos, Entity* actor);
    void DropPack(double count, const Vector3& pos, const DropItems& pack);
    std::shared_ptr<pickable_item> DropItem(const Vector3& pos, const scripts::DropItem& kind,
                                            std::optional<double> value = std::nullopt);
    std::shared_ptr<pickable_item> DropItem(const Vector3& pos, const std::string& kind,
                                            std::optional<double> value = std::nullopt) {
        return DropItem(pos, scripts::DropItem{kind, std::nullopt, 0}, value);
    }

    // Settled loot and packs, in order, for those that follow a battle.
    std::vector<EnemyDropCall> enemyDrops;
    std::vector<DropPackCall> packDrops;

private:
    double Draw();
};

}  // namespace ck::scripts
