#include "headless/sim/records.h"

#include <algorithm>

namespace ck::headless {

FightValues EnemyClassFight(EnemyClass cls) {
    switch (cls) {
        //                                   speed damage range interval detect
        case EnemyClass::GoblinWarrior: return {3.5, 12, 2, 1.5, 6};
        case EnemyClass::GoblinArcher: return {3.2, 10, 10, 2, 12};
        case EnemyClass::GoblinWitchDoctor: return {3, 14, 10, 2.5, 12};
        case EnemyClass::Troll: return {2.5, 40, 3, 2.5, 8};
        case EnemyClass::TrollMine: return {2.5, 50, 3, 2.5, 8};
        case EnemyClass::DarkWizard: return {2.5, 30, 12, 3, 14};
        case EnemyClass::Summoner: return {2, 60, 14, 3, 20};
        case EnemyClass::VoidWalker: return {3.5, 25, 2.5, 1.5, 8};
        case EnemyClass::SelfMurder: return {4.5, 60, 2, 1, 6};
        case EnemyClass::Carrier: return {6, 0, 0, 1, 0};
        case EnemyClass::Cannon: return {0, 30, 20, 3, 20};
        case EnemyClass::Clay: return {3, 15, 2, 1.5, 6};
        case EnemyClass::ClayRange: return {3, 12, 10, 2, 12};
    }
    return {};
}

// The player's bare-handed values; staffs are the logic's. Its reach is short of what it guards: standing by the crystal it does not cover all of
// it, so a player has to go to the enemies.
FightValues PlayerFight() { return {7, 55, 9, 0.6, 0}; }

}  // namespace ck::headless
