/*
 * Runs the escape routes of town_2r for walkers from entries 1 and 5, and checks two points that
 * share a goal but set different attack modes.
 */
#include <gtest/gtest.h>

#include "logic/scripts/ai/ai_town_2r_tro.h"
#include "tests/support/route_field.h"

namespace ck {
namespace {

using testing::RouteField;

TEST(ai_town_2r_tro, WalkersOfBothEntriesEscape) {
    RouteField f("scene/levels/town_2r/town_2r.lv", GM_ESCAPE);
    f.g.logic().module<scripts::ai::ai_town_2r_tro>().initAIPoint_2_tro();
    testing::ExpectEscapes(f, f.walkers({1, 5}));
}

TEST(ai_town_2r_tro, TwinPointsSendTheirEnemiesOnInDifferentModes) {
    RouteField f("scene/levels/town_2r/town_2r.lv", GM_ESCAPE);
    f.g.logic().module<scripts::ai::ai_town_2r_tro>().initAIPoint_2_tro();
    struct Case {
        int point;
        double mode;
    } cases[] = {{2, 0}, {3, 2}};
    for (const Case& c : cases) {
        Enemy* e = f.make(Value("gbl_ac"), {0, 0, 0});
        f.routes().AIPoints[static_cast<size_t>(c.point) - 1]->Enter(e);
        EXPECT_EQ(headless::World::state(e).attackAI, c.mode) << c.point;
        EXPECT_EQ(headless::World::state(e).goal, f.point(4));
    }
}

}  // namespace
}  // namespace ck
