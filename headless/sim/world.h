// The entity world: every entity the logic made, the groups they are registered
// in, and the delivery of host events and frame calls to their callback tables.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "entities.h"

namespace ck::headless {

class World : public EntityManager, public Classes {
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

    // Driver
    // Raises a host event on the entity's table; a removed entity or an unmapped event gets nothing.
    Value raise(Entity* e, std::string_view event, std::vector<Value> extra);
    void tickActors();                     // each live registered actor's frame handler
    void initLevelScripts();               // Init of level scripts not yet started
    void tickLevelScripts();               // Update of started level scripts
    void sceneLoaded();                    // a scene load drops the previous scene's leftovers
    bool touch(Entity* e);                 // a touch on a clickable entity
    bool inGroup(Entity* e, int group) const;
    std::vector<Entity*> group(int g) const;
    void setDifficulty(double d) { difficulty_ = d; }
    double difficulty() const { return difficulty_; }
    std::function<void(std::string_view)> onLoadProperty;  // the catalogue hand-over

private:
    template <class T, class... A>
    T& make(A&&... args);
    EntityState& state(Entity* e);

    HostCore& core_;
    std::vector<std::unique_ptr<Entity>> entities_;
    std::vector<std::unique_ptr<TextTable>> textTables_;
    HPlayer* player_ = nullptr;
    double nextId_ = 1;
    double difficulty_ = 0;
};

}  // namespace ck::headless
