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
        // Every road ends at 5 or 6 (stage 3) or at 7 (stage 4).
        testing::ExpectArrivals(f, walkers, {3, 4});
    }
}

}  // namespace
}  // namespace ck
