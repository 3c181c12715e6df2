#include <gtest/gtest.h>

#include "tests/headless/recorder.h"
#include "tests/support/headless_game.h"

namespace ck {
namespace {

TEST(UserItemMgr, ItemsGradesAndTheLogicsAmounts) {
    testing::HeadlessGame g;
    testing::Log log;
    testing::RecordFunction(g.logic(), log, "GetGold", 150);
    testing::RecordFunction(g.logic(), log, "GetDiamond", 7);
    testing::RecordFunction(g.logic(), log, "GetScore", 2.5);
    testing::RecordFunction(g.logic(), log, "ChangeGold");
    testing::RecordFunction(g.logic(), log, "ChangeDiamond");
    auto& items = g.host().items();

    EXPECT_EQ(items.GetItemNum("drug", "item_fire_stone"), 0);
    items.AddItem("drug", "item_fire_stone");  // created with one piece
    EXPECT_EQ(items.GetItemNum("drug", "item_fire_stone"), 1);
    items.AddItem("drug", "item_fire_stone");
    items.SetItemNum("wand", "FireBall_lv1", 5);
    EXPECT_EQ(items.GetItemNum("drug", "item_fire_stone"), 2);
    EXPECT_EQ(items.GetItemNum("wand", "FireBall_lv1"), 5);
    EXPECT_EQ(items.GetItemNum("wand", "item_fire_stone"), 0);  // categories apart

    EXPECT_EQ(items.GetGold(), 150);
    EXPECT_EQ(items.GetDiamond(), 7);
    EXPECT_EQ(items.GetScore(), 2.5);
    items.SetGold(90);
    items.SetDiamond(3);
    EXPECT_EQ(log, (testing::Log{"GetGold()", "GetDiamond()", "GetScore()", "ChangeGold(90)", "ChangeDiamond(3)"}));

    items.SetLevleGrade(1, 3, 2, 2);
    items.SetLevleGrade(1, 3, 2, 1);  // a worse grade keeps the best
    EXPECT_EQ(items.GetLevleGrade(1, 3, 2), 2);
    EXPECT_EQ(items.GetLevleGrade(0, 3, 2), 0);

    items.InitPlayerGrade(22);
    EXPECT_EQ(g.host().world().player().GetCurGrade(), 22);

    EXPECT_FALSE(items.IsStartGame());
    items.HasStartGame();
    EXPECT_TRUE(items.IsStartGame());

    items.InserAchieveAward(4);
    EXPECT_FALSE(items.IsGetAchieveAward(4));
    items.AchieveAward(4);
    EXPECT_TRUE(items.IsGetAchieveAward(4));
    items.InserAchieveAward(4);  // taken already: not waiting again
    EXPECT_TRUE(items.pendingAwards().empty());
}

}  // namespace
}  // namespace ck
