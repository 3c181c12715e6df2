/*
 * Runs the story routes of acdemy_1r on their scene: walkers from entry 1 must arrive at stage 2,
 * the first point sets a warrior's detect range and goal, and portals from an earlier map stay in
 * the shared routes. Points are numbered from 1, but the AIPoints vector is indexed from 0.
 */
#include <gtest/gtest.h>

#include "logic/scripts/ai/ai_acdemy_1r.h"
#include "logic/scripts/ai/ai_town_2r_1.h"
#include "tests/support/route_field.h"

namespace ck {
namespace {

using testing::RouteField;
constexpr const char* kScene = "scene/levels/acdemy_1r/acdemy_1r.lv";

TEST(ai_acdemy_1r, WalkersReachTheCrystal) {
    RouteField f(kScene, GM_STORY);
    f.g.logic().module<scripts::ai::ai_acdemy_1r>().initAIPoint_1();
    EXPECT_EQ(f.point(4), f.world().scene()->sphere("AIPoints4")->centre);
    testing::ExpectArrivals(f, f.walkers({1}), {2});
}

TEST(ai_acdemy_1r, AWarriorAtTheEntryNoticesWithinFiveToEight) {
    RouteField f(kScene, GM_STORY);
    f.g.logic().module<scripts::ai::ai_acdemy_1r>().initAIPoint_1();
    for (double u : {0.0, 0.5, 0.999}) {
        Enemy* warrior = f.make(Value("gbl_ft_lv2"), {0, 0, 0});
        // The first draw sets the range as 5 + 3 * u, giving 5, 6.5 and 7.997, so 8 itself is not
        // reached.
        f.draws({u, 0.9});
        f.routes().AIPoints[0]->Enter(warrior);
        EXPECT_DOUBLE_EQ(headless::World::state(warrior).detectRange, 5 + 3 * u);
        EXPECT_EQ(headless::World::state(warrior).goal, f.point(2));
    }
}

// The portals of the map played before stay listed; their volumes went with their
// scene, and calls on them answer without misuse.
TEST(ai_acdemy_1r, KeepsThePortalsOfTheMapBeforeAndTheyStayInert) {
    RouteField f("scene/levels/town_2r/town_2r.lv", GM_STORY);
    f.g.logic().module<scripts::ai::ai_town_2r_1>().initAIPoint_2();
    // A copy of the list, so the later comparison is with its contents before the second map's
    // script ran.
    auto before = f.routes().PTPoints;
    ASSERT_EQ(before.size(), 2u);
    f.enter(kScene);
    scripts::ai::ai_acdemy_1r::Load(f.g.logic());
    f.g.logic().module<scripts::ai::ai_acdemy_1r>().initAIPoint_1();
    EXPECT_EQ(f.routes().PTPoints, before);
    EXPECT_EQ(f.routes().AIPoints.size(), 5u);
    before[0]->m_trigger->CreateSphere("Portal1_1");
    f.routes().UpdatePortals();
    f.g.Seconds(1);
    EXPECT_EQ(f.g.host().journal().errors().size(), 0u);
}

}  // namespace
}  // namespace ck
