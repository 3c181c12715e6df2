/*
 * Sends walkers from entries 1, 2 and 3 of acdemy_3r along the escape routes, after checking that
 * the script registered six portals.
 */
#include <gtest/gtest.h>

#include "logic/scripts/ai/ai_acdemy_3r_tro.h"
#include "tests/support/route_field.h"

namespace ck {
namespace {

TEST(ai_acdemy_3r_tro, WalkersOfEveryEntryEscape) {
    testing::RouteField f("scene/levels/acdemy_3r/acdemy_3r.lv", GM_ESCAPE);
    f.g.logic().module<scripts::ai::ai_acdemy_3r_tro>().initAIPoint_3_tro();
    EXPECT_EQ(f.routes().PTPoints.size(), 6u);
    testing::ExpectEscapes(f, f.walkers({1, 2, 3}));
}

}  // namespace
}  // namespace ck
