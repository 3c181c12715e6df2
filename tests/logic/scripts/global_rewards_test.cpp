/*
 * Checks the pick from the weighted prize tables, both with a fraction passed to PickPrize
 * directly and through DrawPrize, which takes it from the host's random source. Entries count from
 * 1, and a fraction is measured against the sum of the entry's weights, which need not be 1.
 */
#include <gtest/gtest.h>

#include "logic/scripts/global.h"
#include "tests/support/headless_game.h"

namespace ck::scripts {
namespace {

// A scripted host draw in the middle of each row's share reaches that row, once each.
void ExpectEachRowReached(testing::HeadlessGame& g, const std::vector<PrizeTable>& table, double entry) {
    const PrizeTable& rows = table[static_cast<size_t>(entry) - 1];
    double total = 0;
    for (const auto& r : rows) total += r.weight;
    double before = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("entry " + std::to_string(int(entry)) + " row " + std::to_string(i + 1));
        // For weights 1 and 3 the draws would be 0.5/4 = 0.125 and 2.5/4 = 0.625, each well away
        // from a row boundary.
        g.host().random().script({(before + rows[i].weight / 2) / total});
        auto prize = GlobalRewards::DrawPrize(table, entry, g.host().host().global());
        ASSERT_TRUE(prize.has_value());
        EXPECT_EQ(prize->key, rows[i].key);
        EXPECT_EQ(prize->amount, rows[i].count);
        EXPECT_EQ(prize->category, rows[i].key == "diamond" ? "diamond" : "drug");
        before += rows[i].weight;
    }
}

TEST(RewardTables, WeightedPickReachesEveryRow) {
    testing::HeadlessGame g;
    const GlobalRewards& r = g.logic().global();
    // The helper indexes the tables without a bounds check, so the sizes are asserted before the
    // loops run.
    ASSERT_EQ(r.g_reward.size(), 11u);
    ASSERT_EQ(r.g_rewardBet.size(), 10u);
    for (double e = 1; e <= 11; ++e) ExpectEachRowReached(g, r.g_reward, e);
    for (double e = 1; e <= 7; ++e) ExpectEachRowReached(g, r.g_rewardBet, e);
}

TEST(RewardTables, EdgesOfThePick) {
    GlobalRewards r;
    // Entry 1: petfood1 as two pieces (weight 0.5) and one piece (weight 1) are separate outcomes.
    EXPECT_EQ(GlobalRewards::PickPrize(r.g_reward, 1, 3.25 / 4.5), (ChestPrize{2, "petfood1", "drug"}));
    // The weights sum to 4.5, so a fraction of 4/4.5 lands at 4, past the two-piece row that holds
    // 3.25.
    EXPECT_EQ(GlobalRewards::PickPrize(r.g_reward, 1, 4 / 4.5), (ChestPrize{1, "petfood1", "drug"}));
    EXPECT_EQ(GlobalRewards::PickPrize(r.g_reward, 1, 0), (ChestPrize{1, "rdcpoison", "drug"}));
    // Exactly at a boundary the next row wins.
    EXPECT_EQ(GlobalRewards::PickPrize(r.g_reward, 1, 1 / 4.5), (ChestPrize{1, "adddefence", "drug"}));
    EXPECT_EQ(GlobalRewards::PickPrize(r.g_rewardBet, 7, 2.1 / 3.25), (ChestPrize{6, "diamond", "diamond"}));
    // Entry 8 gives no prize although the loaded bet table has ten entries, and entry 11 lies past
    // its end. A fraction of 1 finds nothing either, since the draw must stay below the sum.
    EXPECT_EQ(GlobalRewards::PickPrize(r.g_rewardBet, 8, 0.5), std::nullopt);
    EXPECT_EQ(GlobalRewards::PickPrize(r.g_rewardBet, 11, 0.5), std::nullopt);
    EXPECT_EQ(GlobalRewards::PickPrize(r.g_reward, 1, 1), std::nullopt);
}

TEST(RewardTables, ChestsAndBundleDefaults) {
    testing::HeadlessGame g;
    const GlobalRewards& r = g.logic().global();
    EXPECT_EQ(r.g_chest[0], (ChestPrize{1, "bullet1", "drug"}));
    EXPECT_EQ(r.g_chest[1], (ChestPrize{3, "drug1", "drug"}));
    EXPECT_EQ(r.g_chest[2], (ChestPrize{500, "coin", "coin"}));
    EXPECT_EQ(r.g_chestCnt, 3);
    EXPECT_EQ(r.g_recommend[1].count, 12);
    EXPECT_EQ(r.g_recommend[1].key, "drug1");
    EXPECT_EQ(r.g_DisPrice, 28);
}

}  // namespace
}  // namespace ck::scripts
