/*
 * Runs the escape routes of acdemy_1r: walkers from entry 1 must all escape, and the entry point
 * must narrow a warrior's detect range while leaving an archer's alone.
 */
#include <gtest/gtest.h>

#include "logic/scripts/ai/ai_acdemy_1r_tro.h"
#include "tests/support/route_field.h"

namespace ck {
namespace {

using testing::RouteField;

TEST(ai_acdemy_1r_tro, WalkersAllEscapeByTheJoinedRoad) {
    RouteField f("scene/levels/acdemy_1r/acdemy_1r.lv", GM_ESCAPE);
    scripts::ai::ai_acdemy_1r_tro::Load(f.g.logic());
    f.g.logic().module<scripts::ai::ai_acdemy_1r_tro>().initAIPoint_1_tro();
    // Point 4 sits on the sphere named AIPoints6, so point numbers and sphere names do not match
    // one to one here.
    EXPECT_EQ(f.point(4), f.world().scene()->sphere("AIPoints6")->centre);
    EXPECT_EQ(f.routes().Center->m_level, 4);
    testing::ExpectEscapes(f, f.walkers({1}));
}

TEST(ai_acdemy_1r_tro, AWarriorAtTheEntryNoticesWithinThree) {
    RouteField f("scene/levels/acdemy_1r/acdemy_1r.lv", GM_ESCAPE);
    f.g.logic().module<scripts::ai::ai_acdemy_1r_tro>().initAIPoint_1_tro();
    Enemy* warrior = f.make(Value("gbl_ft"), {0, 0, 0});
    Enemy* archer = f.make(Value("gbl_ac"), {0, 0, 0});
    // Read before Enter, so the archer is compared with its own earlier range, not a fixed number.
    const double archerRange = headless::World::state(archer).detectRange;
    f.routes().AIPoints[0]->Enter(warrior);
    f.routes().AIPoints[0]->Enter(archer);
    EXPECT_EQ(headless::World::state(warrior).detectRange, 3);
    EXPECT_EQ(headless::World::state(archer).detectRange, archerRange);
    EXPECT_EQ(headless::World::state(warrior).attackAI, 2);
}

}  // namespace
}  // namespace ck
