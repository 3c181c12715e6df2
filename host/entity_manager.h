#pragma once

#include <string_view>

#include "host/entity.h"

namespace ck {

// Groups under which entities take part in the scene.
namespace group {
inline constexpr int kCrystal = 2;
inline constexpr int kWater = 3;
inline constexpr int kEnemy = 5;
inline constexpr int kTrap = 6;  // traps, wards, triggers, portals
inline constexpr int kLevelScript = 8;
inline constexpr int kTower = 10;
inline constexpr int kClickable = 11;
}  // namespace group

class EntityManager {
public:
    virtual ~EntityManager() = default;
    virtual Player& GetPlayer() = 0;  // the same entity for the whole run
    virtual void AddEntityRef(Entity* entity, double group) = 0;
    virtual void RemoveEntityRef(Entity* entity, double group, bool flag) = 0;
    virtual double GetEnemyCount() = 0;  // group 5, dying enemies included
    // The enemy at that place of the list GetEnemyCount counts (0 the first); nullptr past its end.
    virtual Entity* GetEnemy(double index) = 0;
    virtual void DeActiveDefenseTower() = 0;  // switches every tower off
    virtual void PlayEffect(std::string_view path, const Vector3& pos, double flag) = 0;
    virtual void LoadProperty(std::string_view path) = 0;  // the host reads the logic's catalogue
    virtual void OnItemUse(double code) = 0;
    // The game runs at factor times its speed for that many seconds.
    virtual void BulletTime(double factor, double seconds) = 0;
};

}  // namespace ck
