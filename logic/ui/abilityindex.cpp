/*
 * Translates an ability number into its identifier as text through a fixed table that lives as
 * long as the program.
 */
#include "logic/ui/abilityindex.h"

namespace ck {

std::string_view AbilityName(int id) {
    // The blank entry at 0 lets an id index the table directly, so id 27 finds the name with the
    // odd spelling. A new ability needs its enum value, kAbilityCount and its name here in the
    // same position: a missing name would leave an empty one at the end without a compile error.
    static constexpr std::array<std::string_view, kAbilityCount + 1> names{
        "",
        "ABILITY_ACTOR_DEFENCE",
        "ABILITY_ACTOR_MAXHP",
        "ABILITY_ACTOR_HPREG",
        "ABILITY_ACTOR_MOVESPEED",
        "ABILITY_ACTOR_ICE_ATK",
        "ABILITY_ACTOR_FIRE_ATK",
        "ABILITY_ACTOR_LIGHTNING_ATK",
        "ABILITY_ACTOR_SLOW_MOVE",
        "ABILITY_ACTOR_SLOW_MOVE_TIME",
        "ABILITY_ACTOR_FIRE_BUF",
        "ABILITY_ACTOR_FIRE_BUF_TIME",
        "ABILITY_ACTOR_CRITICAL_HIT_RATE",
        "ABILITY_ACTOR_CRITICAL_HIT_DAMAGE",
        "ABILITY_ACTOR_ATK_SPEED",
        "ABILITY_ACTOR_ICE_SPLIT",
        "ABILITY_ACTOR_FIRE_SPLIT",
        "ABILITY_ACTOR_THUNDER_SPLIT",
        "ABILITY_ACTOR_EXP",
        "ABILITY_ACTOR_GOLD",
        "ABILITY_CRYSTAL_DEFENCE",
        "ABILITY_CRYSTAL_MAXHP",
        "ABILITY_CRYSTAL_HPREG",
        "ABILITY_DT_ICE_ATK_PT",
        "ABILITY_DT_FIRE_ATK_PT",
        "ABILITY_DT_LIGHTNING_ATK_PT",
        "ABILITY_DT_FIRE_RANGE_PT",
        "ABLIITY_DT_ICE_RANGE_PT",
        "ABILITY_DT_LIGHTNING_RANGE_PT",
        "ABILITY_DT_RANGE_PT",
        "ABILITY_DT_ICE_ALL_PT",
        "ABILITY_DT_FIRE_ALL_PT",
        "ABILITY_DT_LIGHTNING_ALL_PT",
        "ABILITY_DT_FIRE_SPLIT_PT",
        "ABILITY_DT_ICE_SPLIT_PT",
        "ABILITY_DT_LIGHTNING_JUMP_PT",
        "ABILITY_DT_FIRE_BURN_PT",
        "ABILITY_DT_ICE_COLD_PT",
    };
    // The array access does not check its index, so the range test has to come first.
    return id >= 1 && id <= kAbilityCount ? names[id] : std::string_view{};
}

}  // namespace ck
