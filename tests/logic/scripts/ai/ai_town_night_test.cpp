/*
 * Sends walkers from four entries of the night town to stage 3, on routes set up after another map
 * was played.
 */
#include <gtest/gtest.h>

#include "logic/scripts/ai/ai_town_2r_1.h"
#include "logic/scripts/ai/ai_town_night.h"
#include "tests/support/route_field.h"

namespace ck {
namespace {

TEST(ai_town_night, WalkersOfEveryEntryReachTheCrystal) {
    // A map with portals played before.
    testing::RouteField f("scene/levels/town_2r/town_2r.lv", GM_STORY);
    // Leaves two portals listed, so the empty check below proves they were dropped.
    f.g.logic().module<scripts::ai::ai_town_2r_1>().initAIPoint_2();
    f.enter("scene/levels/town_night01/town_night.lv");
    f.g.logic().module<scripts::ai::ai_town_night>().initAIPoint_4();
    EXPECT_TRUE(f.routes().PTPoints.empty());
    testing::ExpectArrivals(f, f.walkers({1, 2, 3, 4}), {3});
}

}  // namespace
}  // namespace ck
