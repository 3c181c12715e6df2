/*
 * Checks how a selector turns shares into cumulative weights and how a draw picks an id from them.
 * The tables are keyed by group number, and the first row whose weight exceeds the draw wins, so
 * weights must not fall down a group and the setters end it at 1. Each test builds a headless
 * game, takes selectors from the module and, where messages matter, reads them back from the
 * journal.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "logic/scripts/base.h"
#include "logic/scripts/enemyselector.h"
#include "tests/support/headless_game.h"

namespace ck {
namespace {

using scripts::EnemySelector;
using scripts::WeightTable;

// Keeps one headless game alive for the selectors of a test. They come through New, so each has
// weight tables of its own, while their messages land in the same journal.
struct Roster {
    scripts::enemyselector& module() { return g.logic().module<scripts::enemyselector>(); }
    EnemySelector selector() { return New(module().EnemySelector()); }
    std::vector<std::string> prints() { return g.journal().of("print"); }
    testing::HeadlessGame g;
};

std::vector<double> Weights(const EnemySelector& s, int group) {
    std::vector<double> out;
    for (const auto& r : s.weightTables.at(group)) out.push_back(r.weight);
    return out;
}

void ExpectWeights(const std::vector<double>& actual, const std::vector<double>& expected, double places = 4) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) {
        SCOPED_TRACE(i + 1);
        // The tolerance is half a unit of the last place: 4 places accept 0.00005 either way, and
        // 1e-12 covers rounding noise.
        EXPECT_NEAR(actual[i], expected[i], 0.5 * std::pow(10, -places) + 1e-12);
    }
}

// A table of the default form whose group 2 has five rows, with carriers and rails.
WeightTable MineTable(const WeightTable& base) {
    WeightTable t = base;
    t[2] = {{"gbl_ft_lv4", 0.2}, {"gbl_ft_lv2_blue", 0.4}, {"gbl_ft_lv2_red", 0.6}, {"gbl_ac_poison", 0.8}, {"gbl_wd", 1}};
    t[6] = {{"tank", 0.1}, {"evil_tank_fire", 0.4}, {"evil_tank_ice", 0.7}, {"evil_tank_poison", 1}};
    t[7] = {{"RailTrack1", 0.6}, {"RailTrack2", 1}};
    return t;
}

TEST(EnemySelector, SetWeightsSpreadTheSharesWithTheirFactors) {
    Roster r;
    EnemySelector s = r.selector();
    // The shares are divided by their sum 1.1, giving 0.4545, 0.4545 and 0.0909. The first three
    // rows add 0.33 of the first share (0.15 each), the next four 0.25 of the second (0.1136
    // each), and the last is set to 1 and absorbs the rest.
    s.SetWeight1(0.5, 0.5, 0.1);
    ExpectWeights(Weights(s, 1), {0.15, 0.3, 0.45, 0.5636, 0.6773, 0.7909, 0.9045, 1});
    s.SetWeight2(0.5, 0.4, 0.15);
    ExpectWeights(Weights(s, 2), {0.1571, 0.3143, 0.4714, 0.6619, 0.8524, 1});
    s.SetWeight3(0.4, 0.3, 0.15, 0.15);
    ExpectWeights(Weights(s, 3), {0.132, 0.264, 0.396, 0.495, 0.594, 0.693, 0.7425, 0.792, 0.8415, 1}, 12);
    // Three times 0.33 leaves 0.01 of each of the three split shares unspent, so the last row gets
    // 0.15 + 0.0085 and not 0.15.
    EXPECT_NEAR(1 - Weights(s, 3)[8], 0.1585, 1e-12);  // "cc"
    s.SetWeight4(1, 1, 1, 1, 1);  // 0.2 each
    ExpectWeights(Weights(s, 4), {0.066, 0.132, 0.198, 0.298, 0.398, 0.464, 0.53, 0.596, 0.796, 1}, 12);
    s.SetWeightBoss(1, 1, 2, 0);
    ExpectWeights(Weights(s, 5), {0.25, 0.5, 1, 1}, 12);

    EnemySelector five = r.selector();
    five.weightTables = MineTable(five.weightTables);
    five.SetWeight2(0.5, 0.4, 0.15);
    ExpectWeights(Weights(five, 2), {0.1571, 0.3143, 0.4714, 0.6619, 1});
}

TEST(EnemySelector, SharesThatAreAllZeroAreEqual) {
    Roster r;
    EnemySelector s = r.selector();
    s.SetWeight1(0, 0, 0);  // 0.333 each, not a third
    // 0.333 * 0.33 is 0.10989; a true third would give 0.11 and miss the 12 places.
    ExpectWeights(Weights(s, 1), {0.10989, 0.21978, 0.32967, 0.41292, 0.49617, 0.57942, 0.66267, 1}, 12);
    s.SetWeight2(0, 0, 0);
    ExpectWeights(Weights(s, 2), {0.10989, 0.21978, 0.32967, 0.49617, 0.66267, 1}, 12);
    s.SetWeight3(0, 0, 0, 0);
    ExpectWeights(Weights(s, 3), {0.0825, 0.165, 0.2475, 0.33, 0.4125, 0.495, 0.5775, 0.66, 0.7425, 1}, 12);
    s.SetWeight4(0, 0, 0, 0, 0);
    ExpectWeights(Weights(s, 4), {0.066, 0.132, 0.198, 0.298, 0.398, 0.464, 0.53, 0.596, 0.796, 1}, 12);
    s.SetWeightBoss(0, 0, 0, 0);
    ExpectWeights(Weights(s, 5), {0.25, 0.5, 0.75, 1}, 12);
    EXPECT_TRUE(r.prints().empty());
}

TEST(EnemySelector, OddSharesAndShortGroupsChangeNothing) {
    Roster r;
    EnemySelector s = r.selector();
    const WeightTable before = s.weightTables;
    s.SetWeight1(-1, 0.5, 0.5);
    s.SetWeight3(NAN, 1, 1, 1);
    s.SetWeight4(INFINITY, 1, 1, 1, 1);
    // Four rows are too few for SetWeight2, and the missing group 5 stops SetWeightBoss. The five
    // refused calls leave five messages and no changed weight.
    s.weightTables[2].resize(4);
    s.SetWeight2(1, 1, 1);
    s.weightTables.erase(5);
    s.SetWeightBoss(1, 1, 1, 1);
    EXPECT_EQ(r.prints().size(), 5u);
    s.weightTables[2] = before.at(2);
    s.weightTables[5] = before.at(5);
    EXPECT_EQ(s.weightTables, before);
}

TEST(EnemySelector, Drawing) {
    Roster r;
    const EnemySelector s = r.selector();
    struct Case {
        double level, weight;
        std::optional<std::string> id;
    } cases[] = {
        {1, 0, "gbl_ft"},         {1, 0.999, "cc_weak"},   {1, 0.125, "gbl_ft_blue"}, {0.3, 0, "gbl_ft"},
        {-4, 0.6, "gbl_ac_crb"},  {3.99, 0.05, "gbl_ft_lv3"}, {7.9, 0.3, "dw"},         {5, 0.8, "troll_mine"},
        {2, 1, std::nullopt},     {4, 0.95, "sm_lv2"},
    };
    // A fractional level is cut down, so 3.99 draws from group 3. Levels below 1 and above the
    // last enemy group still find an id. A draw equal to a row's weight moves on: 0.125 already
    // gives the second id.
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.level << " " << c.weight);
        EXPECT_EQ(s.GetEnemy(c.level, c.weight), c.id);
    }

    EnemySelector mine = r.selector();
    mine.weightTables = MineTable(mine.weightTables);
    EXPECT_EQ(mine.GetCarrier(0.05), "tank");
    EXPECT_EQ(mine.GetCarrier(0.4), "evil_tank_ice");
    EXPECT_EQ(mine.GetCarrier(1), "tank");  // none exceeds: the first
    EXPECT_EQ(mine.GetRail(0.59), "RailTrack1");
    EXPECT_EQ(mine.GetRail(0.7), "RailTrack2");
    EXPECT_EQ(mine.GetRail(2), "RailTrack1");

    // The default table has no carriers or rails.
    EXPECT_EQ(s.GetCarrier(0.1), std::nullopt);
    EXPECT_EQ(s.GetRail(0.1), std::nullopt);
    EXPECT_EQ(s.GetEnemy(NAN, 0.1), std::nullopt);
    // Four draws in this test return nullopt but three messages are printed, so not every empty
    // draw is logged.
    EXPECT_EQ(r.prints().size(), 3u);
}

TEST(EnemySelector, EachCopyKeepsItsOwnWeights) {
    Roster r;
    EnemySelector a = r.selector();
    EnemySelector b = r.selector();
    a.SetWeight1(1, 0, 0);
    a.SetWeightBoss(1, 0, 0, 0);
    EXPECT_EQ(b.weightTables, r.module().EnemyTable());
    EXPECT_EQ(r.module().EnemySelector().weightTables, r.module().EnemyTable());
    EXPECT_NE(a.weightTables, b.weightTables);
    EXPECT_EQ(r.module().EnemyTable().at(2)[0].weight, 1.0 / 6);
}

}  // namespace
}  // namespace ck
