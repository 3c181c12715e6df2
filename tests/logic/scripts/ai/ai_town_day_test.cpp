#include <gtest/gtest.h>

#include "logic/scripts/ai/ai_town_day.h"
#include "tests/support/route_field.h"

namespace ck {
namespace {

// The old points have no volumes: their frame call handles the enemies within their radius.
TEST(ai_town_day, PointsHandleTheEnemiesWithinTheirRadiusEachFrame) {
    testing::RouteField f("scene/levels/fixture/fixture.lv", GM_STORY);
    scripts::ai::ai_town_day::Load(f.g.logic());
    auto& routes = f.routes();
    ASSERT_EQ(routes.AIPoints.size(), 16u);
    EXPECT_TRUE(routes.Points.empty());
    const auto& m = f.g.logic().module<scripts::ai::ai_town_day>();
    Enemy* near = f.make(Value("gbl_ft"), m.PointsNorth1.Add({0, 0, 2.9}));
    Enemy* far = f.make(Value("gbl_ft"), m.PointsNorth1.Add({0, 0, 3.1}));
    for (auto& p : routes.AIPoints) p->update();
    EXPECT_EQ(headless::World::state(near).goal, m.PointsNorth2);
    EXPECT_TRUE(near->IsTriggerLevel(1));
    EXPECT_FALSE(far->IsTriggerLevel(1));
    // Within the next point's radius it is steered on by the next stage.
    near->SetPos(m.PointsNorth2);
    f.draws({0.2, 0.5});
    for (auto& p : routes.AIPoints) p->update();
    EXPECT_EQ(headless::World::state(near).goal, m.PointsNW1);
    EXPECT_EQ(routes.AIPoints[0]->m_counter, 1);
}

}  // namespace
}  // namespace ck
