/*
 * Fills twelve pools of ability rows: three tiers each for fire, ice, lightning and the common
 * abilities. A row holds an ability id, a flag for fractional or whole values, and a lower and an
 * upper number. All pools are assigned in the constructor, and nothing here changes them later.
 * The first fire pool comes from a free function, so its rows can also be had without a module
 * object.
 */
#include "logic/scripts/exl_pet_ability.h"

#include "logic/ui/abilityindex.h"

namespace ck::scripts {

namespace {
// Names for the flag in a row's second column. The numbers alone don't imply it: Ability_common_1
// has 100 to 800 under kFrac for the crystal's health, but 100 to 600 under kWhole for the
// player's.
constexpr bool kFrac = true;
constexpr bool kWhole = false;
}  // namespace

// Returns a new pool by value on each call, so a caller can change its own copy without touching
// Ability_fire_1. The last row runs from 1 to 1, which leaves a single value.
AbilityPool FireTier1Pool() {
    return {
        {ABILITY_ACTOR_FIRE_ATK, kFrac, 0.1, 0.3},
        {ABILITY_ACTOR_FIRE_BUF, kWhole, 20, 80},
        {ABILITY_ACTOR_FIRE_BUF_TIME, kWhole, 2, 4},
        {ABILITY_DT_FIRE_ATK_PT, kWhole, 1, 2},
        {ABILITY_DT_FIRE_RANGE_PT, kWhole, 1, 2},
        {ABILITY_DT_FIRE_BURN_PT, kWhole, 1, 2},
        {ABILITY_ACTOR_FIRE_SPLIT, kWhole, 1, 1},
    };
}

// The pools don't depend on one another, so the order of these assignments is free.
exl_pet_ability::exl_pet_ability(Game& game) : Module(game) {
    Ability_fire_1 = FireTier1Pool();
    // Keeps the seven abilities of tier 1 and adds ABILITY_DT_FIRE_ALL_PT and
    // ABILITY_DT_FIRE_SPLIT_PT. Lower numbers stay as they were; the upper ones rise, except for
    // ABILITY_DT_FIRE_BURN_PT, which stays at 1 to 2.
    Ability_fire_2 = {
        {ABILITY_ACTOR_FIRE_ATK, kFrac, 0.1, 0.5},
        {ABILITY_ACTOR_FIRE_BUF, kWhole, 20, 100},
        {ABILITY_ACTOR_FIRE_BUF_TIME, kWhole, 2, 6},
        {ABILITY_DT_FIRE_ATK_PT, kWhole, 1, 3},
        {ABILITY_DT_FIRE_RANGE_PT, kWhole, 1, 3},
        {ABILITY_DT_FIRE_ALL_PT, kWhole, 1, 1},
        {ABILITY_DT_FIRE_SPLIT_PT, kWhole, 1, 1},
        {ABILITY_DT_FIRE_BURN_PT, kWhole, 1, 2},
        {ABILITY_ACTOR_FIRE_SPLIT, kWhole, 1, 2},
    };
    // The same nine abilities as tier 2, each with a higher upper number. The lower numbers are
    // still those of tier 1, so a better tier widens a range without lifting its bottom: fire
    // attack goes from 0.1 to 0.3, then 0.5, then 0.8.
    Ability_fire_3 = {
        {ABILITY_ACTOR_FIRE_ATK, kFrac, 0.1, 0.8},
        {ABILITY_ACTOR_FIRE_BUF, kWhole, 20, 150},
        {ABILITY_ACTOR_FIRE_BUF_TIME, kWhole, 2, 10},
        {ABILITY_DT_FIRE_ATK_PT, kWhole, 1, 4},
        {ABILITY_DT_FIRE_RANGE_PT, kWhole, 1, 4},
        {ABILITY_DT_FIRE_ALL_PT, kWhole, 1, 2},
        {ABILITY_DT_FIRE_SPLIT_PT, kWhole, 1, 2},
        {ABILITY_DT_FIRE_BURN_PT, kWhole, 1, 4},
        {ABILITY_ACTOR_FIRE_SPLIT, kWhole, 1, 3},
    };

    // The ice, lightning and lower common pools are this game's own balance data,
    // shaped like the fire pools and the top common pool.
    Ability_ice_1 = {
        {ABILITY_ACTOR_ICE_ATK, kFrac, 0.1, 0.3},
        {ABILITY_ACTOR_SLOW_MOVE, kFrac, 0.1, 0.2},
        {ABILITY_ACTOR_SLOW_MOVE_TIME, kWhole, 2, 4},
        {ABILITY_DT_ICE_ATK_PT, kWhole, 1, 2},
        {ABLIITY_DT_ICE_RANGE_PT, kWhole, 1, 2},
        {ABILITY_DT_ICE_COLD_PT, kWhole, 1, 2},
        {ABILITY_ACTOR_ICE_SPLIT, kWhole, 1, 1},
    };
    // Matches Ability_fire_2 number for number, except in the second row, where slowing is a
    // fraction and the fire buff a whole number.
    Ability_ice_2 = {
        {ABILITY_ACTOR_ICE_ATK, kFrac, 0.1, 0.5},
        {ABILITY_ACTOR_SLOW_MOVE, kFrac, 0.1, 0.3},
        {ABILITY_ACTOR_SLOW_MOVE_TIME, kWhole, 2, 6},
        {ABILITY_DT_ICE_ATK_PT, kWhole, 1, 3},
        {ABLIITY_DT_ICE_RANGE_PT, kWhole, 1, 3},
        {ABILITY_DT_ICE_ALL_PT, kWhole, 1, 1},
        {ABILITY_DT_ICE_SPLIT_PT, kWhole, 1, 1},
        {ABILITY_DT_ICE_COLD_PT, kWhole, 1, 2},
        {ABILITY_ACTOR_ICE_SPLIT, kWhole, 1, 2},
    };
    // The slowing row gains 0.1 at the top with each tier: 0.2, 0.3 and 0.4.
    Ability_ice_3 = {
        {ABILITY_ACTOR_ICE_ATK, kFrac, 0.1, 0.8},
        {ABILITY_ACTOR_SLOW_MOVE, kFrac, 0.1, 0.4},
        {ABILITY_ACTOR_SLOW_MOVE_TIME, kWhole, 2, 10},
        {ABILITY_DT_ICE_ATK_PT, kWhole, 1, 4},
        {ABLIITY_DT_ICE_RANGE_PT, kWhole, 1, 4},
        {ABILITY_DT_ICE_ALL_PT, kWhole, 1, 2},
        {ABILITY_DT_ICE_SPLIT_PT, kWhole, 1, 2},
        {ABILITY_DT_ICE_COLD_PT, kWhole, 1, 4},
        {ABILITY_ACTOR_ICE_SPLIT, kWhole, 1, 3},
    };
    // Critical-hit damage starts at 1.4 in all three lightning tiers, while the attack and
    // hit-rate rows stay below 1.
    Ability_lightning_1 = {
        {ABILITY_ACTOR_LIGHTNING_ATK, kFrac, 0.1, 0.3},
        {ABILITY_ACTOR_CRITICAL_HIT_RATE, kFrac, 0.05, 0.1},
        {ABILITY_ACTOR_CRITICAL_HIT_DAMAGE, kFrac, 1.4, 1.8},
        {ABILITY_DT_LIGHTNING_ATK_PT, kWhole, 1, 2},
        {ABILITY_DT_LIGHTNING_RANGE_PT, kWhole, 1, 2},
        {ABILITY_DT_LIGHTNING_JUMP_PT, kWhole, 1, 2},
        {ABILITY_ACTOR_THUNDER_SPLIT, kWhole, 1, 1},
    };
    // Adds one ability to tier 1, ABILITY_DT_LIGHTNING_ALL_PT, so this pool has eight rows where
    // fire and ice have nine.
    Ability_lightning_2 = {
        {ABILITY_ACTOR_LIGHTNING_ATK, kFrac, 0.1, 0.5},
        {ABILITY_ACTOR_CRITICAL_HIT_RATE, kFrac, 0.05, 0.15},
        {ABILITY_ACTOR_CRITICAL_HIT_DAMAGE, kFrac, 1.4, 2.2},
        {ABILITY_DT_LIGHTNING_ATK_PT, kWhole, 1, 3},
        {ABILITY_DT_LIGHTNING_RANGE_PT, kWhole, 1, 3},
        {ABILITY_DT_LIGHTNING_ALL_PT, kWhole, 1, 1},
        {ABILITY_DT_LIGHTNING_JUMP_PT, kWhole, 1, 2},
        {ABILITY_ACTOR_THUNDER_SPLIT, kWhole, 1, 2},
    };
    // Critical-hit damage tops out at 1.8, 2.2 and 3 over the tiers, and the hit rate at 0.1, 0.15
    // and 0.25.
    Ability_lightning_3 = {
        {ABILITY_ACTOR_LIGHTNING_ATK, kFrac, 0.1, 0.8},
        {ABILITY_ACTOR_CRITICAL_HIT_RATE, kFrac, 0.05, 0.25},
        {ABILITY_ACTOR_CRITICAL_HIT_DAMAGE, kFrac, 1.4, 3},
        {ABILITY_DT_LIGHTNING_ATK_PT, kWhole, 1, 4},
        {ABILITY_DT_LIGHTNING_RANGE_PT, kWhole, 1, 4},
        {ABILITY_DT_LIGHTNING_ALL_PT, kWhole, 1, 2},
        {ABILITY_DT_LIGHTNING_JUMP_PT, kWhole, 1, 4},
        {ABILITY_ACTOR_THUNDER_SPLIT, kWhole, 1, 3},
    };
    // The three common pools list the same eleven abilities in the same order; only the numbers
    // differ.
    Ability_common_1 = {
        {ABILITY_ACTOR_DEFENCE, kFrac, 0.1, 0.2},
        {ABILITY_ACTOR_MAXHP, kWhole, 100, 600},
        {ABILITY_ACTOR_HPREG, kWhole, 10, 60},
        {ABILITY_CRYSTAL_DEFENCE, kFrac, 0.1, 0.2},
        {ABILITY_CRYSTAL_MAXHP, kFrac, 100, 800},
        {ABILITY_CRYSTAL_HPREG, kFrac, 10, 60},
        {ABILITY_ACTOR_MOVESPEED, kFrac, 0.05, 0.1},
        {ABILITY_ACTOR_ATK_SPEED, kFrac, 0.05, 0.1},
        {ABILITY_ACTOR_EXP, kFrac, 0.1, 0.2},
        {ABILITY_ACTOR_GOLD, kFrac, 0.1, 0.2},
        {ABILITY_DT_RANGE_PT, kWhole, 1, 1},
    };
    // Unlike in the element pools, some lower numbers rise with the tier as well: the player's
    // health starts at 100, 200 and 400, while the crystal's starts at 100 in each.
    Ability_common_2 = {
        {ABILITY_ACTOR_DEFENCE, kFrac, 0.1, 0.3},
        {ABILITY_ACTOR_MAXHP, kWhole, 200, 1200},
        {ABILITY_ACTOR_HPREG, kWhole, 20, 150},
        {ABILITY_CRYSTAL_DEFENCE, kFrac, 0.1, 0.3},
        {ABILITY_CRYSTAL_MAXHP, kFrac, 100, 1500},
        {ABILITY_CRYSTAL_HPREG, kFrac, 20, 150},
        {ABILITY_ACTOR_MOVESPEED, kFrac, 0.1, 0.2},
        {ABILITY_ACTOR_ATK_SPEED, kFrac, 0.1, 0.2},
        {ABILITY_ACTOR_EXP, kFrac, 0.1, 0.3},
        {ABILITY_ACTOR_GOLD, kFrac, 0.1, 0.3},
        {ABILITY_DT_RANGE_PT, kWhole, 1, 2},
    };

    // The crystal's health and regeneration are fractions here, unlike the player's rows.
    Ability_common_3 = {
        {ABILITY_ACTOR_DEFENCE, kFrac, 0.1, 0.5},
        {ABILITY_ACTOR_MAXHP, kWhole, 400, 2000},
        {ABILITY_ACTOR_HPREG, kWhole, 40, 250},
        {ABILITY_CRYSTAL_DEFENCE, kFrac, 0.1, 0.5},
        {ABILITY_CRYSTAL_MAXHP, kFrac, 100, 2500},
        {ABILITY_CRYSTAL_HPREG, kFrac, 40, 250},
        {ABILITY_ACTOR_MOVESPEED, kFrac, 0.1, 0.3},
        {ABILITY_ACTOR_ATK_SPEED, kFrac, 0.1, 0.3},
        {ABILITY_ACTOR_EXP, kFrac, 0.1, 0.4},
        {ABILITY_ACTOR_GOLD, kFrac, 0.1, 0.4},
        {ABILITY_DT_RANGE_PT, kWhole, 1, 3},
    };
}

}  // namespace ck::scripts
