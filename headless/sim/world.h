// The entity world: every entity the logic made, the groups they are registered
// in, the delivery of host events and frame calls to their callback tables, and
// the small simulation the driver leans on (damage, deaths, experience, combos,
// touches, pets).
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "headless/persistent.h"
#include "headless/sim/entities.h"
#include "headless/sim/pets.h"

namespace ck::headless {

class World : public EntityManager, public Classes, public Persistent {
public:
    explicit World(HostCore& core);

    // EntityManager
    Player& GetPlayer() override { return *player_; }
    void AddEntityRef(Entity* e, double group) override;
    void RemoveEntityRef(Entity* e, double group, bool flag) override;
    double GetEnemyCount() override;
    void PlayEffect(std::string_view path, const Vector3& pos, double flag) override;
    void LoadProperty(std::string_view path) override;
    void OnItemUse(double code) override;

    // Classes
    Enemy& NewEnemy(EnemyClass kind) override;
    CrystalTower& NewCrystalTower() override;
    DefenseTower& NewDefenseTower() override;
    Trap& NewTrap(const TrapLevelRecord& record) override;
    Ward& NewWard(const WardLevelRecord& record) override;
    InteractiveEntity& NewInteractiveEntity(std::string_view funcName, const Value& owner) override;
    ScriptEntity& NewScriptEntity(std::string_view modulePath, std::string_view name) override;
    TextTable& NewTextTable() override;

    // Events and frames
    // Raises a host event on the entity's table; a removed entity or an unmapped event gets nothing.
    Value raise(Entity* e, std::string_view event, std::vector<Value> extra = {});
    void tickActors();        // each actor's frame handler, then the combo clock
    void initLevelScripts();  // Init of registered level scripts not yet started
    void tickLevelScripts();  // Update of level scripts started on an earlier frame
    void sceneLoaded();       // a scene load takes the previous scene's entities out

    // The simulation
    enum class Hit { Melee, Projectile };
    // Takes amount off the target's HP and raises "MeleeHurt"(attacker) for a melee
    // blow, "FlyHit" for a projectile; at HP 0 the target dies (see kill). A hit by
    // the player counts into the running combo. False when the target can take no hit.
    bool Damage(Entity* target, double amount, Entity* attacker, Hit hit = Hit::Melee);
    // Ends the running combo now and reports it with cb_RefreshComboData.
    void EndCombo();
    double combo() const { return combo_; }
    // A touch on a clickable entity: its global function with (entity, owner) when shown and enabled.
    bool touch(Entity* e);

    // Seconds without a hit by the player after which a combo ends.
    static constexpr double kComboWindow = 2;

    std::function<void(std::string_view)> onLoadProperty;  // the catalogue hand-over

    // Queries for the driver and the tests
    bool inGroup(Entity* e, int group) const;
    std::vector<Entity*> group(int g) const;
    Entity* find(double id) const;
    static EntityState& state(Entity* e) { return dynamic_cast<EntityCore&>(*e).st; }
    HPlayer& player() { return *player_; }
    void setDifficulty(double d) { core_.difficulty = d; }
    double difficulty() const { return core_.difficulty; }
    HostCore& core() { return core_; }

    // The player's grade and experience, kept by the store.
    Value saveState() const override;
    void loadState(const Value& state) override;

    // The summoned pet.
    Pets& pets() { return pets_; }

    // An entity of the host's own making, with the next id; it lives as long as the host.
    template <class T, class... A>
    T& make(A&&... args) {
        auto e = std::make_unique<T>(core_, nextId_++, std::forward<A>(args)...);
        T& r = *e;
        entities_.push_back(std::move(e));
        return r;
    }

private:
    void kill(Entity* e);

    HostCore& core_;
    // Entities are never freed while the host lives: a handler may hold any of them.
    std::vector<std::unique_ptr<Entity>> entities_;
    std::vector<std::unique_ptr<TextTable>> textTables_;
    HPlayer* player_ = nullptr;
    double nextId_ = 1;
    double combo_ = 0, comboIdle_ = 0;
    Pets pets_{*this, core_};
};

}  // namespace ck::headless
