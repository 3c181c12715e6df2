// The ability ids that pet, staff and talent data share.
#pragma once

#include <array>
#include <string_view>

#include "logic/core/module.h"

namespace ck {

enum eAbility : int {
    ABILITY_ACTOR_DEFENCE = 1,
    ABILITY_ACTOR_MAXHP = 2,
    ABILITY_ACTOR_HPREG = 3,
    ABILITY_ACTOR_MOVESPEED = 4,
    ABILITY_ACTOR_ICE_ATK = 5,
    ABILITY_ACTOR_FIRE_ATK = 6,
    ABILITY_ACTOR_LIGHTNING_ATK = 7,
    ABILITY_ACTOR_SLOW_MOVE = 8,
    ABILITY_ACTOR_SLOW_MOVE_TIME = 9,
    ABILITY_ACTOR_FIRE_BUF = 10,
    ABILITY_ACTOR_FIRE_BUF_TIME = 11,
    ABILITY_ACTOR_CRITICAL_HIT_RATE = 12,
    ABILITY_ACTOR_CRITICAL_HIT_DAMAGE = 13,
    ABILITY_ACTOR_ATK_SPEED = 14,
    ABILITY_ACTOR_ICE_SPLIT = 15,
    ABILITY_ACTOR_FIRE_SPLIT = 16,
    ABILITY_ACTOR_THUNDER_SPLIT = 17,
    ABILITY_ACTOR_EXP = 18,
    ABILITY_ACTOR_GOLD = 19,
    ABILITY_CRYSTAL_DEFENCE = 20,
    ABILITY_CRYSTAL_MAXHP = 21,
    ABILITY_CRYSTAL_HPREG = 22,
    ABILITY_DT_ICE_ATK_PT = 23,
    ABILITY_DT_FIRE_ATK_PT = 24,
    ABILITY_DT_LIGHTNING_ATK_PT = 25,
    ABILITY_DT_FIRE_RANGE_PT = 26,
    ABLIITY_DT_ICE_RANGE_PT = 27,  // spelt so by the data that uses it
    ABILITY_DT_LIGHTNING_RANGE_PT = 28,
    ABILITY_DT_RANGE_PT = 29,
    ABILITY_DT_ICE_ALL_PT = 30,
    ABILITY_DT_FIRE_ALL_PT = 31,
    ABILITY_DT_LIGHTNING_ALL_PT = 32,
    ABILITY_DT_FIRE_SPLIT_PT = 33,
    ABILITY_DT_ICE_SPLIT_PT = 34,
    ABILITY_DT_LIGHTNING_JUMP_PT = 35,
    ABILITY_DT_FIRE_BURN_PT = 36,
    ABILITY_DT_ICE_COLD_PT = 37,
};

inline constexpr int kAbilityCount = 37;

// The id's own name, as the text tables key it; "" for a number that is no id.
std::string_view AbilityName(int id);
inline bool IsAbilityId(double id) {
    return WholeIn(id, 1, kAbilityCount).has_value();
}

namespace ui {

// The module's table is empty; the ids above are what it defines.
class abilityindex : public Module {
public:
    explicit abilityindex(Game& game) : Module(game) {}
};

}  // namespace ui
}  // namespace ck
