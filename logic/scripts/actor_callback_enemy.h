// What every enemy kind's callback table shares: the drop and state fields that the
// enemy factory writes per variant and the loot routines read, and the event set of
// the goblin-like kinds.
#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/vector3.h"
#include "logic/scripts/actor_callback.h"

namespace ck {

class Enemy;
class EntityManager;
class Player;

namespace scripts {

// One entry of an enemy's loot. In a drop list (roll mode) only the kind counts; in
// a pack each entry has a weight, and a coin entry is the pair {"coin", amount}.
struct DropItem {
    std::string kind;
    std::optional<double> coin;  // the amount, for the coin pair
    double weight = 0;           // packs only

    bool operator==(const DropItem&) const = default;
};
using DropItems = std::vector<DropItem>;
using DropRates = std::vector<double>;

// Builders of the loot tables, in the words the tables use.
DropItems Kinds(std::initializer_list<const char*> kinds);  // a drop list
DropItems Coins(std::initializer_list<double> amounts, double weight);
DropItems Items(std::initializer_list<const char*> kinds, double weight);
DropItems Pack(std::initializer_list<DropItems> parts);
// "drug_defup", "drug_curedebuff", "drug_speedup", "drug_sandglass", "drug_crycure", "drug_pot".
DropItems SixPotions(double weight);
DropItems ThreeStones(double weight);       // fire, ice and lightning stones
DropItems ThreeGreatStones(double weight);  // their "_2" grades

class EnemyCallback : public ActorCallback {
public:
    using ActorCallback::ActorCallback;

    Player* m_player = nullptr;
    EntityManager* m_entMgr = nullptr;
    Entity* m_actor = nullptr;
    double m_level = 1;
    bool m_bAutoDrop = true;
    DropItems m_dropItems;
    DropRates m_dropRates;
    std::optional<DropItems> m_dropItems2, m_dropItems3;
    std::optional<DropRates> m_dropRates2, m_dropRates3;
    std::optional<double> m_dropNum;  // present: the loot is a pack of up to this many
    std::optional<std::string> m_element;
    bool m_bDead = false;
    bool m_bDroped = false;
    bool m_bDropList = false;      // the roll lists are used as they are, without element stones
    std::optional<double> m_type;  // ENM_TP_MELEE or ENM_TP_RANGE, where the kind has one
    std::string m_name;

    // The event set of the goblin-like kinds, and the handlers it names.
    static std::map<std::string, std::string, std::less<>> SharedTriggers(
        std::initializer_list<std::pair<const std::string, std::string>> more = {});
    static const MethodTable& SharedMethods();

    void OnEnterRun(Entity*) {}
    void OnExitRun(Entity*) {}
    void OnRun(Entity*) {}
    void OnIdle(Entity*) {}
    void OnSpell(Entity*) {}
    void OnProvo(Entity*) {}
    void OnSnicker(Entity*) {}
    void OnAtk(Entity*) {}
    // Credits the kill once, with the kind's death sound.
    void OnDie(Entity* actor);
    // Drops the loot with EnemyDrop.
    void OnDrop(Entity* actor);

protected:
    virtual void DieSound(Entity*) {}
    static void Sound(Entity* actor, std::string_view path);
    // A uniform draw of the host, in [0, 1).
    double Draw() const;
    double Difficulty() const;
    int DifficultyIndex() const;  // 0, 1 or 2
    // The kill credit, given once whatever events follow; false when given before.
    bool CreditOnce(Entity* actor);
    void EnemyDrop(Entity* actor);
    // The arena portal, when none is open: true when it opened one at the actor.
    bool OpenPortal(Entity* actor);
};

}  // namespace scripts
}  // namespace ck
