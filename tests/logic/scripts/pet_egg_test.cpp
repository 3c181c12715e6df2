/*
 * Checks what an opened egg yields, the egg records behind it, and the labels and number formats
 * of abilities. Each test builds its own HeadlessGame and reads the script modules out of its
 * logic, so nothing carries over from one test to the next.
 */
#include <gtest/gtest.h>

#include "logic/scripts/exl_pet_ability.h"
#include "logic/scripts/pet_ability.h"
#include "logic/scripts/pet_egg.h"
#include "logic/ui/abilityindex.h"
#include "tests/support/headless_game.h"

namespace ck {
namespace {

TEST(EggOpening, RandomAbilityCountAtTheThresholds) {
    testing::HeadlessGame g;
    const auto& egg = g.logic().module<scripts::pet_egg>();
    struct Case {
        double level, rate, num;
    };
    // A threshold belongs to the lower count: at level 3 a rate of 0.2 still gives one ability,
    // 0.2000001 gives two and 0.9000001 three. Levels 0 and 4 give one.
    const Case cases[] = {
        {1, 0, 1},   {1, 1, 1},         {1, 1.0001, 1},                 // one ability whatever the draw
        {2, 0.5, 1}, {2, 0.5000001, 2}, {2, 1, 2},      {2, 1.0001, 1}, // beyond every threshold: one
        {3, 0.2, 1}, {3, 0.2000001, 2}, {3, 0.9, 2},    {3, 0.9000001, 3}, {3, 1, 3}, {3, 1.5, 1},
        {4, 0.5, 1}, {0, 0.5, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(FormatNumber(c.level) + " " + FormatNumber(c.rate));
        EXPECT_EQ(egg.GetOpenEggAtrNum(c.level, c.rate), c.num);
    }
}

TEST(EggRecords, PoolsGrowByLevelAndPricesRise) {
    testing::HeadlessGame g;
    const auto& recs = g.logic().module<scripts::pet_egg>().records;
    // Stops the test here on a wrong count, because the lines below index records 0 to 2.
    ASSERT_EQ(recs.size(), 3u);
    EXPECT_EQ(recs[0].RanDataBase.size(), 9u);
    EXPECT_EQ(recs[1].RanDataBase.size(), 14u);
    EXPECT_EQ(recs[2].RanDataBase.size(), 16u);
    for (size_t i = 1; i < 3; ++i) {
        SCOPED_TRACE(recs[i].name);
        const auto& lower = recs[i - 1].RanDataBase;
        // The larger pool must begin with the whole smaller one in the same order. This form of
        // std::equal reads lower.size() entries from the second pool, so it relies on the sizes
        // growing, 9 to 14 to 16.
        EXPECT_TRUE(std::equal(lower.begin(), lower.end(), recs[i].RanDataBase.begin()));
        EXPECT_GT(recs[i].gold, recs[i - 1].gold);
    }
    EXPECT_EQ(recs[2].RanDataBase.back(), "pet_rabbit");
    EXPECT_EQ(recs[1].GoldRanRate, 0.6);
}

TEST(AbilityLabels, TextsAndPercentages) {
    testing::HeadlessGame g;
    const auto& pa = g.logic().module<scripts::pet_ability>();
    EXPECT_EQ(pa.GetText(ABILITY_ACTOR_DEFENCE), "ABILITY_ACTOR_DEFENCE");
    EXPECT_EQ(pa.GetText(27), "ABLIITY_DT_ICE_RANGE_PT");
    EXPECT_EQ(pa.GetText2(ABILITY_ACTOR_EXP), "ABILITY_ACTOR_EXP");
    EXPECT_EQ(pa.GetText2(ABILITY_ACTOR_THUNDER_SPLIT), "WAND_JUMP");
    EXPECT_EQ(pa.GetText2(ABILITY_ACTOR_FIRE_ATK), "WAND_ATTACK");
    EXPECT_TRUE(pa.IsAbilityPersentage(ABILITY_ACTOR_CRITICAL_HIT_DAMAGE));
    EXPECT_FALSE(pa.IsAbilityPersentage(ABILITY_CRYSTAL_MAXHP));
    EXPECT_FALSE(pa.IsAbilityPersentage(ABILITY_DT_ICE_COLD_PT));
    EXPECT_EQ(pa.FormatValue(ABILITY_ACTOR_CRITICAL_HIT_DAMAGE, 1.5), "150%");
    EXPECT_EQ(pa.FormatValue(ABILITY_ACTOR_MAXHP, 420.6), "421");
    EXPECT_EQ(pa.FormatValue(ABILITY_ACTOR_FIRE_ATK, 44, true), "44");
    // Each bool adds 0 or 1. Ids start at 1 and include kAbilityCount, so rows must reach that
    // index.
    int percentages = 0, wordings = 0;
    for (int id = 1; id <= kAbilityCount; ++id) {
        percentages += pa.IsAbilityPersentage(id);
        wordings += !pa.rows[id].text2.empty();
    }
    EXPECT_EQ(percentages, 12);
    EXPECT_EQ(wordings, 12);
    EXPECT_EQ(pa.GetText(38), "");
    EXPECT_EQ(pa._fire_1, g.logic().module<scripts::exl_pet_ability>().Ability_fire_1);
}

}  // namespace
}  // namespace ck
