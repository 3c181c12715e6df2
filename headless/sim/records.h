// The host's fighting values of every kind but the enemies' own records
// (headless/sim/attributes.cpp): what an enemy of a class fights with until its
// record says otherwise, and the player (the towers' records are in headless/sim/towers.cpp,
// the difficulty's Strength in headless/sim/attributes.h). Invented numbers, chosen so that
// a defending player wins a level and an idle one loses it.
#pragma once

#include <string_view>

#include "host/enemy.h"

namespace ck::headless {

struct FightValues {
    double speed = 0;           // scene units a second
    double damage = 0;          // a blow
    double attackRange = 0;     // reach of a blow, from the attacker to the target's edge
    double attackInterval = 1;  // seconds between blows
    double detectRange = 0;     // targets noticed within this distance (attack modes 2 and 3)
};

FightValues EnemyClassFight(EnemyClass cls);
FightValues PlayerFight();

// Half the width of what an attacker strikes at: reach is measured to its edge.
inline constexpr double kCrystalRadius = 1.5;
inline constexpr double kActorRadius = 0.5;

}  // namespace ck::headless
