#include <gtest/gtest.h>

#include "logic/scripts/ai/ai_acdemy_3r_1.h"
#include "tests/support/route_field.h"

namespace ck {
namespace {

using testing::RouteField;

TEST(ai_acdemy_3r_1, WalkersOfEveryEntryReachTheCrystal) {
    for (uint64_t seed : {1u, 2u}) {
        SCOPED_TRACE(seed);
        RouteField f("scene/levels/acdemy_3r/acdemy_3r.lv", GM_STORY, seed);
        f.g.logic().module<scripts::ai::ai_acdemy_3r_1>().initAIPoint_3();
        auto walkers = f.walkers({1, 2, 3});
        for (Enemy* e : f.neverArrived(walkers, 120)) ADD_FAILURE() << "never arrived: " << testing::Describe(e);
        // Every road ends at 5 or 6 (stage 3) or at 7 (stage 4).
        for (Enemy* e : f.offRoad(walkers, {3, 4})) ADD_FAILURE() << "off the road: " << testing::Describe(e);
    }
}

}  // namespace
}  // namespace ck
