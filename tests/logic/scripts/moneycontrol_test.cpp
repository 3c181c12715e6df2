/*
 * Checks how the gold of a level is budgeted and paid out. Init turns total, points and rate into
 * a budget and an average per drop, depending on difficulty and one random draw. Spent points,
 * gold and items are then added up, and the drop decisions compare those sums with the budget.
 * Scripted draws put each decision just on one side of its limit.
 */
#include "logic/scripts/moneycontrol.h"

#include <gtest/gtest.h>

#include "logic/GameEntry.h"
#include "tests/support/headless_game.h"

namespace ck {
namespace {

// The reference mc is bound from g, so g has to stay declared first.
struct Budget {
    testing::HeadlessGame g;
    scripts::MoneyControl& mc = g.logic().module<scripts::MoneyControl>();
    // Difficulty and draw must be in place before Init, which reads both.
    void init(double difficulty, double u, double total = 1000, double points = 50, double rate = 0.3) {
        g.logic().module<GameEntry>().m_GameDifficulty = difficulty;
        g.host().random().script({u});
        mc.Init(total, points, rate);
    }
    bool drops(double u) {
        g.host().random().script({u});
        return mc.IsDropMoney();
    }
};

TEST(MoneyControl, InitScalesSpreadsAndLogs) {
    struct Case {
        // The draw scales the budget by 0.7 + 0.6 u, so 0.75 gives 1.15 x 1000 = 1150.
        double difficulty, u, budget, rate;
    } cases[] = {
        {0, 0.0, 700, 0.3},      // lowest spread
        {0, 0.5, 1000, 0.3},     // neutral draw
        {0, 0.75, 1150, 0.3},
        {1, 0.5, 9800, 0.325},   // nightmare: 1.8 x 1000 + 8000
        {2, 0.5, 23600, 0.35},   // hell: 3.6 x 1000 + 20000
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.budget);
        Budget b;
        // These sums are filled beforehand to show that Init sets them back to 0.
        b.mc.AddDropPoint(4);
        b.mc.AddDropMoney(9);
        b.mc.AddDropItem(2);
        b.init(c.difficulty, c.u);
        EXPECT_DOUBLE_EQ(b.mc.m_TotalMoney, c.budget);
        EXPECT_DOUBLE_EQ(b.mc.m_DropRate, c.rate);
        EXPECT_DOUBLE_EQ(b.mc.m_AverageMoney, c.budget / (50 * c.rate));
        EXPECT_EQ(b.mc.m_DropMoney + b.mc.m_DropPoint + b.mc.m_DropItem, 0);
    }
    Budget b;
    b.init(0, 0.5);
    EXPECT_TRUE(b.g.journal().contains("print", "money: total = 1000point = 50rate = 0.3"));
}

TEST(MoneyControl, DropChance) {
    // Spend: points and gold taken off the budget of Init(1000, 50, rate) with a neutral draw.
    struct Case {
        const char* name;
        // The rows fit a chance of gold left / (points left x average), with an average of 1000 /
        // 15 = 66.67. After 25 points and no gold that is 0.6, so 0.59 drops; with 600 gold spent
        // it is 0.24, so 0.25 does not.
        double rate, points, gold, u;
        bool drop;
    } cases[] = {
        {"start: just under the base rate", 0.3, 0, 0, 0.2999, true},
        {"start: just over the base rate", 0.3, 0, 0, 0.3001, false},
        {"behind the average raises the chance", 0.3, 25, 0, 0.59, true},
        {"ahead of the average lowers it", 0.3, 25, 600, 0.25, false},
        {"overspent: one in a hundred", 0.3, 10, 1001, 0.0099, true},
        {"overspent: not more", 0.3, 10, 1001, 0.0101, false},
        {"no points left, gold left", 0.3, 50, 500, 0.999, true},
        {"below 0 points, gold left", 0.3, 51, 500, 0.0, false},
        {"gold exactly spent", 0.3, 10, 1000, 0.0, false},
        {"gold exactly spent, no points left", 0.3, 50, 1000, 0.0, false},
        {"rate 0 never drops", 0, 0, 0, 0.0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Budget b;
        b.init(0, 0.5, 1000, 50, c.rate);
        b.mc.AddDropPoint(c.points);
        b.mc.AddDropMoney(c.gold);
        EXPECT_EQ(b.drops(c.u), c.drop);
    }
    Budget none;  // a level whose spawn lists hold no points
    none.init(0, 0.5, 1000, 0);
    // A draw of 0.0 is the most favourable one, so a refusal here means there is no chance at all.
    EXPECT_FALSE(none.drops(0.0));
}

// The draw scales the average by 0.85 + 0.3 u, and the result is rounded down before the points
// multiply it. The floor of 10 comes last: an average of 0.5 with 4 points gives 10, not 40.
TEST(MoneyControl, DropAmountRoundsBeforeMultiplying) {
    struct Case {
        double average, point, u, gold;
    } cases[] = {
        {30.7, 3, 0.5, 90},     // 30 x 3, not 92
        {30.7, 1, 0.0, 26},     // floor(30.7 x 0.85)
        {30.7, 1, 0.999, 35},   // floor(30.7 x 1.1497)
        {1.2, 1, 0.5, 10},      // 1 or less becomes 10
        {0.5, 4, 0.5, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gold);
        Budget b;
        // Set directly instead of through Init, so the amount depends on nothing but this average
        // and the draw.
        b.mc.m_AverageMoney = c.average;
        b.g.host().random().script({c.u});
        EXPECT_EQ(b.mc.CalcDropMoney(c.point), c.gold);
    }
}

TEST(MoneyControl, ItemsDropUntilTheirValueReachesTheBudget) {
    Budget b;
    b.init(0, 0.5);
    // One below the budget of 1000 still allows an item; reaching it exactly ends the drops.
    b.mc.AddDropItem(999);
    EXPECT_TRUE(b.mc.IsDropItem());
    b.mc.AddDropItem(1);
    EXPECT_FALSE(b.mc.IsDropItem());
}

}  // namespace
}  // namespace ck
