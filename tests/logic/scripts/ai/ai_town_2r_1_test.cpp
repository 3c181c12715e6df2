/*
 * Runs the story routes of town_2r: the two portals must be linked to each other, walkers from
 * entries 1 and 5 must arrive, and points 6 and 7 must send an enemy to point 8 without changing
 * its move mode.
 */
#include <gtest/gtest.h>

#include "logic/scripts/ai/ai_town_2r_1.h"
#include "tests/support/route_field.h"

namespace ck {
namespace {

using testing::RouteField;

TEST(ai_town_2r_1, WalkersOfBothEntriesReachTheCrystal) {
    RouteField f("scene/levels/town_2r/town_2r.lv", GM_STORY);
    f.g.logic().module<scripts::ai::ai_town_2r_1>().initAIPoint_2();
    ASSERT_EQ(f.routes().PTPoints.size(), 2u);
    EXPECT_EQ(f.routes().PTPoints[0]->m_mate.lock(), f.routes().PTPoints[1]);
    EXPECT_EQ(f.routes().PTPoints[1]->m_mate.lock(), f.routes().PTPoints[0]);
    // Every road ends free at 4, 9 or 10 (stages 3 and 4).
    testing::ExpectArrivals(f, f.walkers({1, 5}), {3, 4});
}

TEST(ai_town_2r_1, TheTurningPointsKeepTheMoveMode) {
    RouteField f("scene/levels/town_2r/town_2r.lv", GM_STORY);
    f.g.logic().module<scripts::ai::ai_town_2r_1>().initAIPoint_2();
    for (int k : {6, 7}) {
        SCOPED_TRACE(k);
        Enemy* e = f.make(Value("gbl_ft"), {0, 0, 0});
        // Set before Enter, so a point that wrote another move mode would show up in the check
        // below.
        e->SetMoveAI(0);
        f.draws({0.2, 0.5});
        f.routes().AIPoints[static_cast<size_t>(k) - 1]->Enter(e);
        EXPECT_EQ(headless::World::state(e).moveAI, 0);
        EXPECT_EQ(headless::World::state(e).goal, f.point(8));
    }
}

}  // namespace
}  // namespace ck
