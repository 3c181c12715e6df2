/*
 * Plays the underground mine in escape mode on a headless host and follows enemies along their
 * route. Walkers have to escape with stage 5 triggered, and a tank has to pass stage 4 without its
 * gunner's attack mode changing. Both tests call initAIPoint_5_tro before they make an enemy, so
 * the route's points are there from the first step.
 */
#include <gtest/gtest.h>

#include "logic/scripts/actor_callback_carriers.h"
#include "logic/scripts/ai/ai_underground_mine_tro.h"
#include "tests/support/route_field.h"

namespace ck {
namespace {

using testing::RouteField;
constexpr const char* kScene = "scene/levels/underground_mine/underground_mine.lv";

TEST(ai_underground_mine_tro, WalkersEndFreeAndEscape) {
    RouteField f(kScene, GM_ESCAPE);
    f.g.logic().module<scripts::ai::ai_underground_mine_tro>().initAIPoint_5_tro();
    EXPECT_EQ(f.routes().PTPoints.size(), 8u);
    auto walkers = f.walkers({1, 2});
    testing::ExpectEscapes(f, walkers);
    for (Enemy* e : walkers) EXPECT_TRUE(e->IsTriggerLevel(5)) << testing::Describe(e);
}

TEST(ai_underground_mine_tro, NoGunnerIsTurnedOnTheCrystal) {
    for (const char* rail : {"RailTrack1", "RailTrack2"}) {
        SCOPED_TRACE(rail);
        RouteField f(kScene, GM_ESCAPE);
        f.g.logic().module<scripts::ai::ai_underground_mine_tro>().initAIPoint_5_tro();
        auto made = f.g.logic().module<scripts::library>().createEnemy(Value::List({"tank", rail}),
                                                                       f.point(14));
        Entity* gunner = static_cast<scripts::cb_wagon&>(*made.table).m_seat1;
        // Read before any time runs, so the last check compares with whatever mode the spawn gave
        // the gunner, not with a fixed number.
        const double mode = headless::World::state(gunner).attackAI;
        f.g.Seconds(120);
        // Past the points of stage 4 (and, on rail 1, out through the goal at the crystal).
        EXPECT_FALSE(f.world().inGroup(made.enemy, group::kEnemy));
        EXPECT_TRUE(made.enemy->IsTriggerLevel(4));
        EXPECT_EQ(headless::World::state(gunner).attackAI, mode);
    }
}

}  // namespace
}  // namespace ck
