// Loot: what a dying enemy leaves, within the level's gold budget, and the pickups it places.
#pragma once

#include <cstring>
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
struct pickable_item : CallbackTableOf<pickable_item, ActorCallback> {
    explicit pickable_item(Game& game);

    // Ages, expires, takes the pickup when the player walks close, pulls coins under
    // the magnet, and clears a taken one away.
    void OnUpdate(const Value& entity);
    void OnPick(const Value&) {}

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

    // A coin, of any look, or a coin pair: what the magnet pulls.
    bool isCoin() const { return m_func.kind.size() >= 4 && std::memcmp(m_func.kind.data(), "coin", 4) == 0; }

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

private:
    void clearAway();
};

// A staff lying for the player to fetch, touchable while the player stands near it.
struct pickable_wand : CallbackTableOf<pickable_wand, ActorCallback> {
    explicit pickable_wand(Game& game);

    void OnUpdate(const Value& entity);

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

    InteractiveEntity* m_entity = nullptr;
    std::string m_name = "Fire1";
    Vector3 m_pos{0, 11.33, 22.58};
    std::string m_effect = "scene/effects/characters/wand_fire_1.fxp";
    bool m_bNear = false;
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
    explicit drop(Game& game);

    // Settles an enemy's loot once; `actor` is not read.
    void EnemyDrop(EnemyCallback& table, const Vector3& pos, Entity* actor);
    void DropPack(double count, const Vector3& pos, const DropItems& pack);
    std::shared_ptr<pickable_item> DropItem(const Vector3& pos, const scripts::DropItem& kind,
                                            std::optional<double> value = std::nullopt);
    std::shared_ptr<pickable_item> DropItem(const Vector3& pos, const std::string& kind,
                                            std::optional<double> value = std::nullopt) {
        return DropItem(pos, scripts::DropItem{kind, std::nullopt, 0}, value);
    }

    // The touch function of every pickup, and of the walk-over.
    void OnItemClicked(const Value& button, const Value& item);
    // Unset parts take the prototype's.
    std::shared_ptr<pickable_wand> AddPickableWand(std::optional<Vector3> pos = {}, std::optional<std::string> name = {},
                                                   std::optional<std::string> effect = {});
    void OnWandClicked(const Value& button, const Value& wand);

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

    // Packs kept as data for trying out the drops; no enemy uses them.
    const DropItems TestPack, TestPack2, TestPack3, TestPack4;

private:
    void GiveThunderStaff();
    double Draw();
};

}  // namespace ck::scripts
