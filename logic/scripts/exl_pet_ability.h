// The tier pools of random pet abilities, per element and egg tier, from which
// the pet catalogue builds its merged pools.
#pragma once

#include "logic/core/module.h"
#include "logic/core/ability_range.h"

namespace ck::scripts {

// The rows of the tier-1 fire pool; the ability labels keep a copy of them.
AbilityPool FireTier1Pool();

class exl_pet_ability : public Module {
public:
    explicit exl_pet_ability(Game& game);

    AbilityPool Ability_fire_1, Ability_fire_2, Ability_fire_3;
    AbilityPool Ability_ice_1, Ability_ice_2, Ability_ice_3;
    AbilityPool Ability_lightning_1, Ability_lightning_2, Ability_lightning_3;
    AbilityPool Ability_common_1, Ability_common_2, Ability_common_3;
};

}  // namespace ck::scripts
