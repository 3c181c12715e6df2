/*
 * Shows the money panel with the diamond already taken and not yet taken, and checks that the take
 * button and its "+1" appear only in the second case. Clicking then sets `g_bCrystalTaken` at
 * once, while the diamond itself arrives later.
 */
#include "logic/ui/figure.h"

#include <gtest/gtest.h>

#include "headless/ui/controls.h"
#include "tests/logic/ui/uikit_fixture.h"

namespace ck {
namespace {

using testing::ControlOf;
using testing::UiKit;

TEST(MoneyPanel, TakeButtonFollowsTheBarAndTakingMarksTheDiamond) {
    for (bool taken : {true, false}) {
        SCOPED_TRACE(taken);
        UiKit g;
        g.gl().g_bCrystalTaken = taken;
        g.ws().ShowWindow("figure", true);
        EXPECT_EQ(g.control("figure", "GetDiaBt").visible, !taken);
        EXPECT_EQ(g.control("figure", "GetCryValue").visible, !taken);
        EXPECT_EQ(g.text("figure", "GetCryValue"), "+1");
        EXPECT_EQ(g.control("figure", "GetDiaBt").animation, -1);
        if (taken) continue;
        EXPECT_TRUE(g.Click("figure", "GetDiaBt"));
        EXPECT_TRUE(g.gl().g_bCrystalTaken);
        EXPECT_GE(ControlOf<headless::HRatioBar>(g, "figure", "AddDiaBar").effectLeft, 0);
        EXPECT_FALSE(g.control("figure", "GetDiaBt").visible);
        EXPECT_FALSE(g.control("figure", "GetCryValue").visible);
        // The host grants the diamond once the take effect has played.
        double diamonds = g.gl().GetDiamond();
        // The balance was read after the click, so the extra diamond must arrive during these
        // seconds; one granted by the press itself would fail the check.
        g.Seconds(3);
        EXPECT_EQ(g.gl().GetDiamond(), diamonds + 1);
    }
}

}  // namespace
}  // namespace ck
