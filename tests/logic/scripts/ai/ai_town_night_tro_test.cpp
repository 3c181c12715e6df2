/*
 * Sets up the escape routes of the night town and requires the walkers from entries 1 to 4 to
 * escape.
 */
#include <gtest/gtest.h>

#include "logic/scripts/ai/ai_town_night_tro.h"
#include "tests/support/route_field.h"

namespace ck {
namespace {

TEST(ai_town_night_tro, WalkersOfEveryEntryEscape) {
    testing::RouteField f("scene/levels/town_night01/town_night.lv", GM_ESCAPE);
    f.g.logic().module<scripts::ai::ai_town_night_tro>().initAIPoint_4_tro();
    testing::ExpectEscapes(f, f.walkers({1, 2, 3, 4}));
}

}  // namespace
}  // namespace ck
