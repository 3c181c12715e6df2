/*
 * Plain per-level records for laid traps and wards, and the entity interfaces that give them out.
 * Record() returns a const reference, so a caller who needs different numbers works on a copy.
 */
#pragma once

#include <string>

#include "host/entity.h"

namespace ck {

// What a laid trap does; the host does all triggering, damage and lifetime.
struct TrapLevelRecord {
    std::string mineEffect;
    double triggerRadius = 0;
    double delayTime = 0;
    std::string spell;
    double debuffDPS = 0;
    double debuffDuration = 0;
    double life = 0;
    double atk = 0;
    double triggerTimes = 0;
    double probability = 0;
};

// Unset numbers read 0, unset strings are empty, and active starts false.
struct WardLevelRecord {
    std::string wardEffect;
    double effectRadius = 0;
    double effectType = 0;
    std::string buffType;
    double buffDamagePerS = 0;
    double buffRedution = 0;
    std::string buffElement;
    std::string enterEffect;
    double buffDuration = 0;
    double life = 0;
    std::string endEffect;
    bool active = false;
};

class Trap : public Entity {
public:
    virtual const TrapLevelRecord& Record() = 0;
};

class Ward : public Entity {
public:
    virtual const WardLevelRecord& Record() = 0;
};

}  // namespace ck
