#include <gtest/gtest.h>

#include "logic/scripts/levels/level_table.h"
#include "logic/scripts/actor_callback_carriers.h"
#include "logic/scripts/ai/ai_underground_mine.h"
#include "tests/support/route_field.h"

namespace ck {
namespace {

using testing::RouteField;
constexpr const char* kScene = "scene/levels/underground_mine/underground_mine.lv";

struct Mine : RouteField {
    explicit Mine(double mode = GM_STORY) : RouteField(kScene, mode) {
        g.logic().module<scripts::ai::ai_underground_mine>().initAIPoint_5();
    }
    scripts::ai::AITrigger& at(int k) { return *routes().AIPoints.at(static_cast<size_t>(k) - 1); }
};

TEST(ai_underground_mine, WalkersOfBothEntriesReachTheCrystal) {
    Mine f;
    EXPECT_EQ(f.g.logic().module<scripts::LevelTables>().dt_pos.size(), 10u);
    EXPECT_EQ(f.g.logic().module<scripts::LevelTables>().dt_pos[9], Vector3(-81.9, 19.7, 71.12));
    testing::ExpectArrivals(f, f.walkers({1, 2}), {5});
}

// Each rail ends past a removing point: rail 1 at point 21, rail 2 at point 20. The
// wagon leaves the enemies there, its gunner turned on the crystal on the way.
TEST(ai_underground_mine, WagonsRunTheirRailsAndLeaveAtTheirRemovingPoint) {
    struct Case {
        const char* rail;
        int removedAt;
    } cases[] = {{"RailTrack1", 21}, {"RailTrack2", 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rail);
        Mine f;
        auto made = f.g.logic().module<scripts::library>().createEnemy(Value::List({"tank", c.rail}), f.point(14));
        ASSERT_TRUE(made.enemy);
        Entity* gunner = static_cast<scripts::cb_wagon&>(*made.table).m_seat1;
        ASSERT_TRUE(gunner);
        Vector3 left = Vector3::Unset();
        for (int i = 0; i < 30 * 120 && !left.isSet(); ++i) {
            Vector3 at = made.enemy->GetPos();
            f.g.Frames(1);
            if (!f.world().inGroup(made.enemy, group::kEnemy)) left = at;
        }
        ASSERT_TRUE(left.isSet());
        EXPECT_LE(left.Distance(f.point(c.removedAt)), 4);
        EXPECT_EQ(f.lines("enemy", "rail end"), 0u);
        EXPECT_EQ(headless::World::state(gunner).attackAI, 0);
    }
}

TEST(ai_underground_mine, PointsEightAndNineShareTheirTrafficSixAtATime) {
    Mine f;
    struct Case {
        int point, first, second;
    } cases[] = {{8, 11, 10}, {9, 13, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.point);
        std::vector<int> roads;
        for (int i = 0; i < 18; ++i) {
            Enemy* e = f.make(Value("gbl_ft"), {0, 0, 0});
            f.at(c.point).Enter(e);
            roads.push_back(headless::World::state(e).goal == f.point(c.first) ? 1 : 2);
        }
        std::vector<int> expected(18, 1);
        std::fill(expected.begin() + 6, expected.begin() + 12, 2);
        EXPECT_EQ(roads, expected);
    }
}

// A walker crossing a wagon point first is marked there and keeps its road.
TEST(ai_underground_mine, AWagonPointMarksAWalkerWithoutSteeringIt) {
    Mine f;
    Enemy* e = f.make(Value("gbl_ft"), {0, 0, 0});
    f.at(2).Enter(e);
    f.at(22).Enter(e);  // stage 3, like points 5 to 7
    f.at(7).Enter(e);
    EXPECT_EQ(headless::World::state(e).goal, f.point(4));
    EXPECT_EQ(f.at(22).m_counter, 1);
    EXPECT_EQ(f.at(7).m_counter, 0);
}

// Portals 7 and 8 lead one way into portal 3, which then holds the player; out and in
// again sends him on to portal 4 only.
TEST(ai_underground_mine, TheOneWayPortalsLeadIntoTheSecondPair) {
    Mine f;
    f.updatePortalsEachFrame();
    auto centre = [&](int j) { return f.routes().PTPoints.at(static_cast<size_t>(j) - 1)->m_center; };
    for (int j : {7, 8}) {
        SCOPED_TRACE(j);
        EXPECT_EQ(f.stepInto(centre(j)), centre(3));
        f.g.Seconds(1);
        EXPECT_EQ(f.world().GetPlayer().GetPos(), centre(3));
    }
    EXPECT_EQ(f.stepInto(centre(3)), centre(4));
}

}  // namespace
}  // namespace ck
