/*
 * Looks up point values by enemy id in the enemy_table module and checks known ids, unknown ids
 * and values that are no id at all.
 */
#include <gtest/gtest.h>

#include "logic/scripts/enemy_table.h"
#include "tests/support/headless_game.h"

namespace ck {
namespace {

TEST(EnemyTable, PointsPerId) {
    testing::HeadlessGame g;
    const auto& t = g.logic().module<scripts::enemy_table>();
    EXPECT_EQ(t.table.size(), 53u);
    struct Case {
        // Held as a Value rather than a string so that a list and nil can be passed to Points too;
        // both must score 0.
        Value id;
        double points;
    } cases[] = {
        {"gbl_ft", 1},         {"gbl_ft_lv3_red", 6},     {"gbl_ft_lv3_blue", 6},  {"gbl_ft_lv4_red_big", 12},
        {"gbl_ft_mine_blue", 12}, {"gbl_ac_crb_red_big", 3}, {"gbl_ac_blue_big", 10}, {"gbl_wd_blue_big", 12},
        {"troll_mine", 15},    {"dw", 12},                {"cc_lv4", 8},           {"sm", 5},
        // Ids the table does not hold, and entries that are no id.
        {"summoner", 0},       {"demon", 0},              {"wagon", 0},            {"abyss_demon_m_f", 0},
        {Value::List({"tank", "RailTrack1"}), 0}, {Value(), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id.toString());
        EXPECT_EQ(t.Points(c.id), c.points);
    }
}

}  // namespace
}  // namespace ck
