// The host classes the logic constructs (its `new` on a host class).
#pragma once

#include <string_view>

#include "host/enemy.h"
#include "host/game_trigger.h"
#include "host/interactive_entity.h"
#include "host/text_table.h"
#include "host/towers.h"
#include "host/trap.h"

namespace ck {

// Hands the logic new scene actors and helper objects as references to abstract types; the
// entities among them stay owned by the host, so the logic must not delete them.
class Classes {
public:
    virtual ~Classes() = default;
    // The kind decides which kind-specific calls act: SetPathLine steers a Carrier but is ignored
    // by a Troll.
    virtual Enemy& NewEnemy(EnemyClass kind) = 0;
    virtual CrystalTower& NewCrystalTower() = 0;
    virtual DefenseTower& NewDefenseTower() = 0;
    virtual Trap& NewTrap(const TrapLevelRecord& record) = 0;
    virtual Ward& NewWard(const WardLevelRecord& record) = 0;
    // Both arguments are fixed here, since InteractiveEntity has getters for them but no setters.
    virtual InteractiveEntity& NewInteractiveEntity(std::string_view funcName, const Value& owner) = 0;
    // Names repeat across scenes, so name alone does not identify the module.
    virtual ScriptEntity& NewScriptEntity(std::string_view modulePath, std::string_view name) = 0;
    virtual TextTable& NewTextTable() = 0;
    virtual GameTrigger& NewGameTrigger() = 0;
    virtual SplineCameraSpot& NewSplineCameraSpot() = 0;
    virtual Water& NewWater() = 0;
    virtual PlayerTeaching& NewPlayerTeaching() = 0;
    virtual HostVector3& NewHostVector3(const Vector3& v) = 0;
};

}  // namespace ck
