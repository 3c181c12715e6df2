/*
 * Builds the random-ability pools, the ability value ranges and the pet records once, in the
 * constructor, and then answers lookups by pet name and egg tier. The pools are merged first
 * because each record takes copies of them. Two pets are written through one helper and the rest
 * come from a compact table, but both ways end in SetBase and SetPools and append to the same
 * records list. The tier lookups find a record by name, turn the tier into a slot and return a
 * copy of that field.
 */
#include "logic/scripts/property_pet.h"

#include "logic/core/game.h"
#include "logic/ui/abilityindex.h"
#include "logic/scripts/base.h"
#include "logic/scripts/exl_pet_ability.h"

namespace ck::scripts {

namespace {

// Minimum and maximum of the base ability for the first three tiers. There is no fourth pair,
// because SetBase uses the third one twice.
struct Spans {
    double min1, max1, min2, max2, min3, max3;
};
// kAttack and kMinor hold fractions and are used with frac set to true, while kRegen holds whole
// amounts and is used with false. The struct does not carry that flag, so whoever picks a span
// must pass the fitting one.
constexpr Spans kAttack{0.1, 0.3, 0.15, 0.4, 0.2, 0.6};
constexpr Spans kMinor{0.05, 0.15, 0.1, 0.2, 0.1, 0.3};
constexpr Spans kRegen{20, 60, 30, 100, 40, 150};

// All four tiers share one ability id and differ only in range. With kAttack the ranges are 0.1 to
// 0.3, 0.15 to 0.4, then 0.2 to 0.6 for both the third and fourth tier. The id is cast because
// braces do not allow an int variable to narrow to double.
void SetBase(PetRecord& r, int id, bool frac, const Spans& s) {
    r.Ability = {double(id), frac, s.min1, s.max1};
    r.Ability2 = {double(id), frac, s.min2, s.max2};
    r.Ability3 = {double(id), frac, s.min3, s.max3};
    r.Ability4 = r.Ability3;
}

// Each record gets its own copy of the pools. When fourth is false, AbilityRan4 is not assigned at
// all; otherwise it repeats the third pool.
void SetPools(PetRecord& r, const AbilityPool& p1, const AbilityPool& p2, const AbilityPool& p3, bool fourth) {
    r.AbilityRan = p1;
    r.AbilityRan2 = p2;
    r.AbilityRan3 = p3;
    if (fourth) r.AbilityRan4 = p3;
}

}  // namespace

property_pet::property_pet(Game& game) : Module(game) {
    const exl_pet_ability& x = game.module<exl_pet_ability>();
    const base& b = game.module<base>();
    // Rank 1 of an element merges its own table with the common one. Ranks 2 and 3 also pass both
    // tables of the rank directly below, but no lower: Ability_l3 takes rank 3 and rank 2 tables
    // and none of rank 1.
    Ability_l1 = b.MergeTableNew(x.Ability_lightning_1, x.Ability_common_1);
    Ability_l2 = b.MergeTableNew(x.Ability_lightning_2, x.Ability_common_2, &x.Ability_lightning_1, &x.Ability_common_1);
    Ability_l3 = b.MergeTableNew(x.Ability_lightning_3, x.Ability_common_3, &x.Ability_lightning_2, &x.Ability_common_2);
    Ability_f1 = b.MergeTableNew(x.Ability_fire_1, x.Ability_common_1);
    Ability_f2 = b.MergeTableNew(x.Ability_fire_2, x.Ability_common_2, &x.Ability_fire_1, &x.Ability_common_1);
    Ability_f3 = b.MergeTableNew(x.Ability_fire_3, x.Ability_common_3, &x.Ability_fire_2, &x.Ability_common_2);
    Ability_i1 = b.MergeTableNew(x.Ability_ice_1, x.Ability_common_1);
    Ability_i2 = b.MergeTableNew(x.Ability_ice_2, x.Ability_common_2, &x.Ability_ice_1, &x.Ability_common_1);
    Ability_i3 = b.MergeTableNew(x.Ability_ice_3, x.Ability_common_3, &x.Ability_ice_2, &x.Ability_common_2);
    // The common pools draw on all three elements as well, four tables for rank 1 and eight for
    // ranks 2 and 3, again reaching just one rank down.
    Ability_c1 = b.MergeTableNew(x.Ability_common_1, x.Ability_fire_1, &x.Ability_ice_1, &x.Ability_lightning_1);
    Ability_c2 = b.MergeTableNew(x.Ability_common_2, x.Ability_fire_2, &x.Ability_ice_2, &x.Ability_lightning_2,
                                 &x.Ability_common_1, &x.Ability_fire_1, &x.Ability_ice_1, &x.Ability_lightning_1);
    Ability_c3 = b.MergeTableNew(x.Ability_common_3, x.Ability_fire_3, &x.Ability_ice_3, &x.Ability_lightning_3,
                                 &x.Ability_common_2, &x.Ability_fire_2, &x.Ability_ice_2, &x.Ability_lightning_2);

    // The spans of the abilities not named with their values are this game's own balance data.
    Ability_library = {
        {ABILITY_ACTOR_DEFENCE, true, 0.1, 0.85},
        {ABILITY_ACTOR_MAXHP, false, 100, 2000},
        {ABILITY_ACTOR_HPREG, false, 10, 250},
        {ABILITY_ACTOR_MOVESPEED, true, 0.05, 0.3},
        {ABILITY_ACTOR_ATK_SPEED, true, 0.05, 0.3},
        {ABILITY_ACTOR_EXP, true, 0.1, 0.4},
        {ABILITY_ACTOR_GOLD, true, 0.1, 0.4},
        {ABILITY_CRYSTAL_DEFENCE, true, 0.1, 0.5},
        {ABILITY_CRYSTAL_MAXHP, true, 100, 2500},
        {ABILITY_CRYSTAL_HPREG, true, 10, 250},
        {ABILITY_DT_RANGE_PT, false, 1, 3},
        {ABILITY_ACTOR_FIRE_ATK, true, 0.1, 0.8},
        {ABILITY_ACTOR_FIRE_BUF, false, 20, 150},
        {ABILITY_ACTOR_FIRE_BUF_TIME, false, 2, 10},
        {ABILITY_ACTOR_FIRE_SPLIT, false, 1, 3},
        {ABILITY_DT_FIRE_ATK_PT, false, 1, 4},
        {ABILITY_DT_FIRE_RANGE_PT, false, 1, 4},
        {ABILITY_DT_FIRE_ALL_PT, false, 1, 2},
        {ABILITY_DT_FIRE_SPLIT_PT, false, 1, 2},
        {ABILITY_DT_FIRE_BURN_PT, false, 1, 4},
        {ABILITY_ACTOR_ICE_ATK, true, 0.1, 0.8},
        {ABILITY_ACTOR_SLOW_MOVE, true, 0.1, 0.4},
        {ABILITY_ACTOR_SLOW_MOVE_TIME, false, 2, 10},
        {ABILITY_ACTOR_ICE_SPLIT, false, 1, 3},
        {ABILITY_DT_ICE_ATK_PT, false, 1, 4},
        {ABLIITY_DT_ICE_RANGE_PT, false, 1, 4},
        {ABILITY_DT_ICE_ALL_PT, false, 1, 2},
        {ABILITY_DT_ICE_SPLIT_PT, false, 1, 2},
        {ABILITY_DT_ICE_COLD_PT, false, 1, 4},
        {ABILITY_ACTOR_LIGHTNING_ATK, true, 0.1, 0.8},
        {ABILITY_ACTOR_CRITICAL_HIT_RATE, true, 0.05, 0.25},
        {ABILITY_ACTOR_CRITICAL_HIT_DAMAGE, true, 1.4, 3},
        {ABILITY_ACTOR_THUNDER_SPLIT, false, 1, 3},
        {ABILITY_DT_LIGHTNING_ATK_PT, false, 1, 4},
        {ABILITY_DT_LIGHTNING_RANGE_PT, false, 1, 4},
        {ABILITY_DT_LIGHTNING_ALL_PT, false, 1, 2},
        {ABILITY_DT_LIGHTNING_JUMP_PT, false, 1, 4},
    };

    // Writes a pet straight into records. Price, Diamond, Grade and petLv are not set here and
    // keep the defaults of PetRecord. kind goes into two paths with different endings: fire gives
    // item_pet_fire1.fxp and dec_pet_called_fire_1.fxp.
    auto given = [&](const char* name, const char* icon, const char* kind, const char* callback, double shadow,
                     const char* model, const char* anim, int base, const AbilityPool& p1, const AbilityPool& p2,
                     const AbilityPool& p3, bool fourth) {
        PetRecord r;
        r.Name = name;
        r.Icon = icon;
        r.Info = std::string(name) + "info";
        r.Effect = std::string("scene/effects/pet/item_pet_") + kind + "1.fxp";
        // The ID is the record's position, so it has to be read before push_back. Inserting a pet
        // in the middle would shift the IDs of all that follow.
        r.ID = static_cast<double>(records.size());
        r.CallBack = r.Attribute = callback;
        r.ShadowRadius = shadow;
        r.SummonEffect = std::string("scene/effects/pet/dec_pet_called_") + kind + "_1.fxp";
        r.ModelFile = model;
        r.AniSystemFile = anim;
        SetBase(r, base, true, kAttack);
        SetPools(r, p1, p2, p3, fourth);
        records.push_back(std::move(r));
    };
    given("pet1", "pet_thunder", "lightning", "pet_lightning_1", 0.8, "objects/pet/pet_prudence/pet_lightning.mhl",
          "objects/pet/pet_prudence/pet_lightning.anx", ABILITY_ACTOR_LIGHTNING_ATK, Ability_l1, Ability_l2, Ability_l3,
          true);
    // The last argument leaves this pet without a fourth random pool, although SetBase still gives
    // it a fourth base range.
    given("pet2", "pet_fire", "fire", "pet_fire_1", 1.2, "objects/pet/pet_fire/pet_fire.mhl",
          "objects/pet/pet_fire/pet_fire_1.anx", ABILITY_ACTOR_FIRE_ATK, Ability_f1, Ability_f2, Ability_f3, false);

    // The fourteen further pets are this game's own balance data: a pet first found in a
    // higher egg costs more, ranks higher and starts at a higher level.
    enum Pools { kLightning, kFire, kIce, kCommon };
    // One row per pet with just the values that differ; the loop below derives prices, paths and
    // ranges from them. spans points at the constants above, so a row stays small and several pets
    // can share one set.
    struct Authored {
        const char* key;
        const char* callback;
        const char* icon;
        const char* summonEffect;
        double tier;
        double shadow;
        Pools pools;
        int base;
        bool frac;
        const Spans* spans;
    };
    static const Authored authored[] = {
        {"pet3", "pet_ice_1", "pet_ice", "dec_pet_called_ice_1", 1, 0.8, kIce, ABILITY_ACTOR_ICE_ATK, true, &kAttack},
        {"pet4", "pet_holy_1", "pet_holy", "dec_pet_called_holy_1", 1, 0.8, kCommon, ABILITY_ACTOR_HPREG, false, &kRegen},
        {"chicken", "pet_chicken", "pet_chicken", "dec_pet_called_holy_1", 1, 0.6, kFire, ABILITY_ACTOR_FIRE_ATK, true, &kMinor},
        {"pet_baishu", "pet_baishu", "pet_baishu", "dec_pet_called_holy_1", 1, 0.6, kCommon, ABILITY_ACTOR_GOLD, true, &kMinor},
        {"pet_train", "pet_train", "pet_train", "dec_pet_called_holy_1", 1, 1.2, kLightning, ABILITY_ACTOR_LIGHTNING_ATK, true, &kMinor},
        {"pet_squirrel", "pet_squirrel", "pet_squirrel", "dec_pet_called_holy_1", 1, 0.6, kIce, ABILITY_ACTOR_ICE_ATK, true, &kMinor},
        {"pet_straw", "pet_straw", "pet_straw", "dec_pet_called_holy_1", 1, 0.8, kCommon, ABILITY_ACTOR_DEFENCE, true, &kMinor},
        {"snake", "pet_snake", "pet_snake", "dec_pet_called_holy_1", 2, 0.8, kIce, ABILITY_ACTOR_SLOW_MOVE, true, &kMinor},
        {"pet_monkey", "pet_monkey", "pet_monkey", "dec_pet_called_holy_1", 2, 0.8, kLightning, ABILITY_ACTOR_CRITICAL_HIT_RATE, true, &kMinor},
        {"pet_horse", "pet_horse", "pet_horse", "dec_pet_called_holy_1", 2, 1.4, kCommon, ABILITY_ACTOR_MOVESPEED, true, &kMinor},
        {"pet_frog", "pet_frog", "pet_frog", "dec_pet_called_holy_1", 2, 0.6, kIce, ABILITY_ACTOR_ICE_ATK, true, &kAttack},
        {"pet_penguin", "pet_penguin", "pet_penguin", "dec_pet_called_holy_1", 2, 0.8, kCommon, ABILITY_ACTOR_ATK_SPEED, true, &kMinor},
        {"pet_turtle", "pet_turtle", "pet_turtle", "dec_pet_called_holy_1", 3, 1.0, kCommon, ABILITY_CRYSTAL_DEFENCE, true, &kAttack},
        {"pet_rabbit", "pet_rabbit", "pet_rabbit", "dec_pet_called_holy_1", 3, 0.6, kFire, ABILITY_ACTOR_FIRE_ATK, true, &kAttack},
    };
    // The rows are indexed by the Pools enum and the columns by rank, so the row order must match
    // the enum. Unlike the static authored table, this array points at members of this object and
    // has to be made anew for each one.
    const AbilityPool* pools[4][3] = {{&Ability_l1, &Ability_l2, &Ability_l3},
                                      {&Ability_f1, &Ability_f2, &Ability_f3},
                                      {&Ability_i1, &Ability_i2, &Ability_i3},
                                      {&Ability_c1, &Ability_c2, &Ability_c3}};
    for (const auto& a : authored) {
        PetRecord r;
        std::string key = a.key;
        r.Name = key;
        r.Icon = a.icon;
        r.Info = key + "info";
        // Built from the icon, not the key: snake has the icon pet_snake and so gets
        // item_pet_snake1.fxp.
        r.Effect = std::string("scene/effects/pet/item_") + a.icon + "1.fxp";
        // One tier value sets four fields: tier 2 costs 2000 gold or 2 diamonds, with grade 2 and
        // level 2.
        r.Price = FormatNumber(1000 * a.tier);
        r.Diamond = a.tier;
        r.Grade = a.tier;
        r.petLv = a.tier;
        r.ID = static_cast<double>(records.size());
        r.CallBack = r.Attribute = a.callback;
        r.ShadowRadius = a.shadow;
        r.SummonEffect = std::string("scene/effects/pet/") + a.summonEffect + ".fxp";
        // Folder and file name both come from the key, so snake reads objects/pet/snake/snake.mhl.
        // A new row therefore needs its assets stored under its key.
        r.ModelFile = "objects/pet/" + key + "/" + key + ".mhl";
        r.AniSystemFile = "objects/pet/" + key + "/" + key + ".anx";
        SetBase(r, a.base, a.frac, *a.spans);
        SetPools(r, *pools[a.pools][0], *pools[a.pools][1], *pools[a.pools][2], true);
        records.push_back(std::move(r));
    }
}

// Silent on a miss, for callers that print their own message. The pointer leads into records and
// must not be kept across a change to that vector.
const PetRecord* property_pet::Find(std::string_view key) const {
    for (const auto& r : records)
        if (r.Name == key) return &r;
    return nullptr;
}

// The same search with a message on a miss; it still returns null, so callers have to check.
const PetRecord* property_pet::lookup(std::string_view petname) const {
    const PetRecord* r = Find(petname);
    if (!r) Print("no pet record " + std::string(petname));
    return r;
}

namespace {
// Which of the four tier fields an egg tier reads: 1 or less, 2, 3 or 4; -1 for none.
int TierSlot(double tier) {
    // Zero and negative tiers also read the first field.
    if (tier <= 1) return 0;
    // Only exact values match: 3 gives slot 2, while 2.5 and 5 drop through to -1. This keeps the
    // cast to a valid index.
    if (tier == 2 || tier == 3 || tier == 4) return static_cast<int>(tier) - 1;
    return -1;
}
}  // namespace

// Name and tier are both resolved before either is tested, so an unknown pet is reported even when
// the tier is out of range too. A bad tier alone gives nothing without a message.
std::optional<AbilityRange> property_pet::GetPetBaseAbility(std::string_view petname, double tier) const {
    Print("GetPetBaseAbility ->the pet name is " + std::string(petname));
    const PetRecord* r = lookup(petname);
    int slot = TierSlot(tier);
    if (!r || slot < 0) return std::nullopt;
    // Forms addresses through r, so it must come after the null check. The order of the fields has
    // to follow the slots of TierSlot.
    const AbilityRange* fields[] = {&r->Ability, &r->Ability2, &r->Ability3, &r->Ability4};
    return *fields[slot];
}

std::optional<AbilityPool> property_pet::GetPetRanDataBaseTable(std::string_view petname, double tier) const {
    Print("GetPetRanDataBaseTable ->the pet name is " + std::string(petname));
    const PetRecord* r = lookup(petname);
    int slot = TierSlot(tier);
    if (!r || slot < 0) return std::nullopt;
    const std::optional<AbilityPool>* fields[] = {&r->AbilityRan, &r->AbilityRan2, &r->AbilityRan3, &r->AbilityRan4};
    // The field is itself optional, so a pool that was not set comes back as nothing, just like an
    // unknown pet or tier.
    return *fields[slot];
}

}  // namespace ck::scripts
