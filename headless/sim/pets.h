// The summoned pet as an actor: it comes out beside the player with the callback
// table its record names (one table per kind, shared by every summon), follows the
// player, attacks the enemies near it, grows hungry, and goes when it is dismissed
// or when the scene changes.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "headless/sim/entities.h"

namespace ck::headless {

class World;
class HPet;
class HPetManager;
class HPropertyMgr;
class HPropertyItem;

class HPetActor : public HEntity<PetActor> {
public:
    // Friendliness and grade are the pet manager's (state), or the actor's own without one.
    HPetActor(HostCore& core, double id, std::string petKey, HPet* state);
    void SetMaxGrade(double g) override;
    double GetCurGrade() override;
    double GetCurLP() override;
    double GetMaxLP() override;
    void SetCurLP(double v) override;

    std::string key;
    HPet* state = nullptr;
    double grade = 1, maxGrade = 1, lp = 100, maxLp = 100;
};

class Pets {
public:
    Pets(World& world, HostCore& core) : world_(world), core_(core) {}

    // Where the records and the friendliness come from; without them the pet keeps its own.
    void connect(HPetManager& manager, HPropertyMgr& catalogue) {
        manager_ = &manager;
        catalogue_ = &catalogue;
    }
    // The table attached to a summon of a pet key. By default the one the logic names
    // by the record's CallBack.
    std::function<std::shared_ptr<LogicTable>(std::string_view petKey)> tableFor;

    // The player's SummonPet and DismissPet. One pet at a time.
    void summon(std::string_view key);
    void dismiss();
    // The world's simulation steps of a frame while the level runs: the pet moves with
    // the other actors, then grows hungrier and fights with them.
    void move(double dt);
    void fight(double dt);
    // The pet goes with the scene, without a dismissal.
    void sceneLoaded();

    const std::string& key() const { return key_; }
    HPetActor* actor() const { return actor_; }
    bool hungry() const { return hungry_; }

    // This host's own numbers, given to the pet actor as it comes out. Friendliness runs
    // from full to empty in five minutes of battle; a hungry pet follows but no longer fights.
    static constexpr double kEmptyAfterSeconds = 300;
    static constexpr double kSpeed = 6;            // units a second while following
    static constexpr double kFollowRange = 10;     // without a record
    static constexpr double kAttackRange = 8;
    static constexpr double kAttackInterval = 1.5;  // seconds between attacks
    static constexpr double kDamage = 30;

private:
    std::shared_ptr<LogicTable> recordTable(std::string_view key);
    double followRange() const;
    void feedDecay(double dt);
    bool out() const;

    World& world_;
    HostCore& core_;
    HPetManager* manager_ = nullptr;
    HPropertyMgr* catalogue_ = nullptr;
    std::string key_;
    // The catalogue's record of the pet out, found once per summon (its items stay put
    // once loaded); null until found.
    mutable HPropertyItem* record_ = nullptr;
    // Its follow range as last read, and the record and write count it was read at.
    mutable double followRange_ = 0;
    mutable const HPropertyItem* followOf_ = nullptr;
    mutable unsigned long long followSeen_ = 0;
    HPetActor* actor_ = nullptr;
    bool following_ = false, hungry_ = false;
};

}  // namespace ck::headless
