#pragma once

#include "host/entity.h"

namespace ck {

class CrystalTower : public Entity {
public:
    virtual void SetEffect(std::string_view path, double loop) = 0;  // looping idle look
};

class DefenseTower : public Entity {
public:
    // the unbuilt, transition and active looks
    virtual void SetEffect(std::string_view unbuilt, std::string_view transition, std::string_view active) = 0;
    virtual void SetActiveEffect(std::string_view path) = 0;
    virtual void SetAttackInterval(double seconds) = 0;
    virtual void SetAttributeId(std::string_view id) = 0;  // "dt_fire", ...: fighting values by id
    virtual void ActiveTower() = 0;                         // fights only while active
    virtual void DeactiveTower() = 0;
    virtual bool IsActive() = 0;
    virtual double GetAttackRange() = 0;
};

}  // namespace ck
