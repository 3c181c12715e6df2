/*
 * Checks that tapping Skip on the count-down raises msg_SkipCount while the window stays up,
 * leaving its closing to the count-down.
 */
#include "logic/ui/timecount.h"

#include <gtest/gtest.h>

#include "tests/logic/ui/uikit_fixture.h"

namespace ck {
namespace {

using testing::UiKit;

TEST(CountDown, SkipSetsTheFlagOnly) {
    UiKit g;
    g.ws().ShowWindow("timecount", true);
    EXPECT_TRUE(g.Click("timecount", "Skip"));
    EXPECT_TRUE(g.gl().msg_SkipCount);
    EXPECT_TRUE(g.shown("timecount"));  // the count-down hides it
}

}  // namespace
}  // namespace ck
