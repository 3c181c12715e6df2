// The pet catalogue: one record per pet kind, the merged random-ability pools
// and the lookups by egg tier.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "logic/core/module.h"
#include "logic/core/ability_range.h"

namespace ck::scripts {

class pet_ability;
class exl_pet_ability;

struct PetRecord {
    // Item fields shared with the other catalogue records.
    std::string Name;
    double stateType = 0;
    std::string Icon;
    std::string Info;
    std::string Element = "0";
    std::string Effect;
    std::string Price = "1000";
    double Diamond = 1;
    double Grade = 1;
    bool bIsShow = true;
    bool bIsSale = true;
    bool bShortCutUse = false;
    std::string Value = "100000";
    std::string Sustain;
    // What the host builds and steers the pet from.
    double PetType = 0;
    double ID = 0;
    double AtkAI = 1;
    double MaxGrade = 99;
    std::string CallBack;
    std::string Attribute;
    double ShadowRadius = 1;
    std::string SummonEffect;
    std::string DismissEffect = "scene/effects/pet/dec_pet_back.fxp";
    std::string ModelFile;
    std::string AniSystemFile;
    double ProtecHPRate = 0.5;
    double FollowRange = 10;
    double Yaddition = 0;
    double petLv = 1;
    // Base ability and random-ability pool per egg tier 1..4; a pool may be absent.
    AbilityRange Ability, Ability2, Ability3, Ability4;
    double AbilityRan_num = 1;
    std::optional<AbilityPool> AbilityRan, AbilityRan2, AbilityRan3, AbilityRan4;
};

class property_pet : public Module {
public:
    // The pools come from exl_pet_ability, which loads first.
    explicit property_pet(Game& game);

    // The catalogue in its order (the largest egg pool's order).
    std::vector<PetRecord> records;
    const PetRecord* Find(std::string_view key) const;

    AbilityPool Ability_l1, Ability_l2, Ability_l3;
    AbilityPool Ability_f1, Ability_f2, Ability_f3;
    AbilityPool Ability_i1, Ability_i2, Ability_i3;
    AbilityPool Ability_c1, Ability_c2, Ability_c3;
    // One span per ability id; read by no window.
    AbilityPool Ability_library;

    // Nothing for an unknown key or a tier without a field (above 4, or a fraction above 1).
    std::optional<AbilityRange> GetPetBaseAbility(std::string_view petname, double tier) const;
    // The caller's own copy of the tier's pool.
    std::optional<AbilityPool> GetPetRanDataBaseTable(std::string_view petname, double tier) const;

private:
    const PetRecord* lookup(std::string_view petname) const;
};

}  // namespace ck::scripts
