/*
 * Covers the pets' data: the base ability and random pool chosen by pet and tier, the way the
 * merged pools are built from the smaller ones, and the pet catalogue itself. The merged pools in
 * property_pet are compared with pools from exl_pet_ability, joined afresh by a local helper. The
 * catalogue is in turn checked against the largest egg pool, so a change in one of these modules
 * can fail a test about another.
 */
#include <gtest/gtest.h>

#include "logic/scripts/exl_pet_ability.h"
#include "logic/scripts/pet_egg.h"
#include "logic/scripts/property_pet.h"
#include "logic/ui/abilityindex.h"
#include "tests/support/headless_game.h"

namespace ck {
namespace {

using scripts::PetRecord;

// Copies the rows pool by pool in the order given. Repeated abilities stay as separate rows, so a
// comparison with the result also checks order and duplicates.
AbilityPool Concat(std::initializer_list<const AbilityPool*> pools) {
    AbilityPool out;
    for (const auto* p : pools) out.insert(out.end(), p->begin(), p->end());
    return out;
}

TEST(PetAbilities, BaseAbilityByTier) {
    testing::HeadlessGame g;
    const auto& pp = g.logic().module<scripts::property_pet>();
    struct Case {
        const char* pet;
        double tier;
        std::optional<AbilityRange> base;
    };
    const AbilityRange t1{ABILITY_ACTOR_LIGHTNING_ATK, true, 0.1, 0.3};
    const AbilityRange t2{ABILITY_ACTOR_LIGHTNING_ATK, true, 0.15, 0.4};
    const AbilityRange t3{ABILITY_ACTOR_LIGHTNING_ATK, true, 0.2, 0.6};
    // Tiers 0 and -3 fall back to tier 1, and tier 4 shares the range of tier 3. A fractional
    // tier, tier 5 or an unknown pet gives an empty optional, written here as {}.
    const Case cases[] = {
        {"pet1", 0, t1},  {"pet1", -3, t1}, {"pet1", 1, t1},  {"pet1", 2, t2},  {"pet1", 3, t3},
        {"pet1", 4, t3},  {"pet1", 2.5, {}}, {"pet1", 5, {}}, {"nosuch", 1, {}},
        {"pet2", 4, AbilityRange{ABILITY_ACTOR_FIRE_ATK, true, 0.2, 0.6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pet) + " " + FormatNumber(c.tier));
        EXPECT_EQ(pp.GetPetBaseAbility(c.pet, c.tier), c.base);
    }
    EXPECT_TRUE(g.journal().contains("print", "GetPetBaseAbility ->the pet name is pet2"));
}

TEST(PetAbilities, PoolByTier) {
    testing::HeadlessGame g;
    const auto& pp = g.logic().module<scripts::property_pet>();
    EXPECT_EQ(pp.GetPetRanDataBaseTable("pet1", 0), pp.Ability_l1);
    EXPECT_EQ(pp.GetPetRanDataBaseTable("pet1", 3), pp.Ability_l3);
    EXPECT_EQ(pp.GetPetRanDataBaseTable("pet1", 4), pp.Ability_l3);
    EXPECT_EQ(pp.GetPetRanDataBaseTable("pet2", 2), pp.Ability_f2);
    // The pool lookup has no entry for pet2 at tier 4, although the base ability lookup answers
    // 0.2 to 0.6 for the same pair. The two lookups therefore can't share one tier rule.
    EXPECT_EQ(pp.GetPetRanDataBaseTable("pet2", 4), std::nullopt);
    EXPECT_EQ(pp.GetPetRanDataBaseTable("pet1", 2.5), std::nullopt);
    EXPECT_EQ(pp.GetPetRanDataBaseTable("pet1", 5), std::nullopt);
    EXPECT_TRUE(g.journal().contains("print", "GetPetRanDataBaseTable ->the pet name is pet1"));

    // The caller's copy is its own.
    auto mine = pp.GetPetRanDataBaseTable("pet1", 1);
    // Alters the returned pool and then asks again: the second answer must still equal the
    // module's own pool, which fails if the lookup hands out shared rows.
    mine->front().MAX = 99;
    EXPECT_EQ(pp.GetPetRanDataBaseTable("pet1", 1), pp.Ability_l1);
}

TEST(PetAbilities, MergedPoolsKeepRowOrderAndHoldCopies) {
    testing::HeadlessGame g;
    auto& x = g.logic().module<scripts::exl_pet_ability>();
    const auto& pp = g.logic().module<scripts::property_pet>();
    // In a pet's own pool the higher tier comes first, and within a tier the element's rows
    // precede the common ones. The c3 pool puts the common rows first instead, and goes down to
    // tier 2 only.
    EXPECT_EQ(pp.Ability_f2, Concat({&x.Ability_fire_2, &x.Ability_common_2, &x.Ability_fire_1, &x.Ability_common_1}));
    EXPECT_EQ(pp.Ability_c3, Concat({&x.Ability_common_3, &x.Ability_fire_3, &x.Ability_ice_3, &x.Ability_lightning_3,
                                     &x.Ability_common_2, &x.Ability_fire_2, &x.Ability_ice_2, &x.Ability_lightning_2}));
    EXPECT_EQ(pp.Ability_l1, Concat({&x.Ability_lightning_1, &x.Ability_common_1}));

    // Collects the ranges of one ability in row order. It occurs twice in the pool, 0.1 to 0.5 and
    // then 0.1 to 0.3, so merging must neither drop the second row nor widen the first.
    std::vector<std::pair<double, double>> fireAtk;
    for (const auto& r : pp.Ability_f2)
        if (r.NAME == double(ABILITY_ACTOR_FIRE_ATK)) fireAtk.emplace_back(r.MIN, r.MAX);
    EXPECT_EQ(fireAtk, (std::vector<std::pair<double, double>>{{0.1, 0.5}, {0.1, 0.3}}));

    // Both snapshots have to be taken before the source pools are changed below. One source row is
    // edited and another source pool emptied, so a merged pool that still referred to its sources
    // would differ from its snapshot.
    AbilityPool before = pp.Ability_f2;
    auto petPool = pp.GetPetRanDataBaseTable("pet2", 2);
    x.Ability_fire_2.front().MAX = 42;
    x.Ability_common_1.clear();
    EXPECT_EQ(pp.Ability_f2, before);
    EXPECT_EQ(pp.GetPetRanDataBaseTable("pet2", 2), petPool);
}

TEST(PetAbilities, TopCommonPoolKeepsTheCrystalRowsAsFractions) {
    testing::HeadlessGame g;
    const auto& c3 = g.logic().module<scripts::exl_pet_ability>().Ability_common_3;
    ASSERT_EQ(c3.size(), 11u);
    EXPECT_EQ(c3[1], (AbilityRange{ABILITY_ACTOR_MAXHP, false, 400, 2000}));
    EXPECT_EQ(c3[4], (AbilityRange{ABILITY_CRYSTAL_MAXHP, true, 100, 2500}));
    EXPECT_EQ(c3[10], (AbilityRange{ABILITY_DT_RANGE_PT, false, 1, 3}));
}

TEST(PetRecords, TheThunderAndFirePetsAsGiven) {
    testing::HeadlessGame g;
    const auto& pp = g.logic().module<scripts::property_pet>();
    ASSERT_EQ(pp.records.size(), 16u);
    const PetRecord* p1 = pp.Find("pet1");
    const PetRecord* p2 = pp.Find("pet2");
    // Find returns a pointer, and both are dereferenced from here on, so a missing pet has to end
    // the test.
    ASSERT_TRUE(p1 && p2);
    EXPECT_EQ(p1->Effect, "scene/effects/pet/item_pet_lightning1.fxp");
    EXPECT_EQ(p1->SummonEffect, "scene/effects/pet/dec_pet_called_lightning_1.fxp");
    EXPECT_EQ(p1->AniSystemFile, "objects/pet/pet_prudence/pet_lightning.anx");
    EXPECT_EQ(p1->ShadowRadius, 0.8);
    EXPECT_EQ(p1->ID, 0);
    EXPECT_EQ(p2->Icon, "pet_fire");
    EXPECT_EQ(p2->Attribute, "pet_fire_1");
    EXPECT_EQ(p2->ModelFile, "objects/pet/pet_fire/pet_fire.mhl");
    EXPECT_EQ(p2->AniSystemFile, "objects/pet/pet_fire/pet_fire_1.anx");
    EXPECT_EQ(p2->DismissEffect, "scene/effects/pet/dec_pet_back.fxp");
    EXPECT_EQ(p2->ID, 1);
    // These values are the same for both pets. Price and Value are held as text, whereas the
    // grade, rate and range are numbers.
    for (const PetRecord* p : {p1, p2}) {
        EXPECT_EQ(p->Price, "1000");
        EXPECT_EQ(p->Value, "100000");
        EXPECT_EQ(p->Sustain, "");
        EXPECT_EQ(p->MaxGrade, 99);
        EXPECT_EQ(p->ProtecHPRate, 0.5);
        EXPECT_EQ(p->FollowRange, 10);
        EXPECT_EQ(p->petLv, 1);
    }
    // The catalogue runs in the largest egg pool's order.
    const auto& pool = g.logic().module<scripts::pet_egg>().records.back().RanDataBase;
    // Ties the position of each record to the position of its name in the pool, so adding or
    // moving a pet means changing both lists alike. The pool must hold at least as many names as
    // there are records.
    for (size_t i = 0; i < pp.records.size(); ++i) EXPECT_EQ(pp.records[i].Name, pool[i]);
}

}  // namespace
}  // namespace ck
