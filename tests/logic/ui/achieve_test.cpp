#include "logic/ui/achieve.h"

#include <gtest/gtest.h>

#include "headless/ui/controls.h"
#include "logic/ui/uisound.h"
#include "tests/logic/ui/uikit_fixture.h"

namespace ck {
namespace {

using testing::ControlOf;
using testing::UiKit;

TEST(Achievements, AnAchievedAwardIsCollectedOnce) {
    UiKit g;
    g.ws().ShowWindow("popwnd", true);
    g.ws().ShowWindow("achieve", true);
    EXPECT_FALSE(g.shown("popwnd"));
    ASSERT_EQ(ControlOf<headless::HTable>(g, "achieve", "AchvTable").rows.size(), 37u);
    const double award = ui::g_achvlist[6].gold;  // id 7
    g.host().items().SetGold(100);

    EXPECT_TRUE(g.Click("achieveitem6", "GetAward"));  // not achieved yet
    EXPECT_EQ(g.gl().GetGold(), 100);

    g.gl().g_achvInfo[7] = true;
    g.Click("achieveitem6", "GetAward");
    g.Click("achieveitem6", "GetAward");
    EXPECT_EQ(g.gl().GetGold(), 100 + award);
    EXPECT_TRUE(g.host().items().IsGetAchieveAward(7));
    EXPECT_EQ(g.text("figure", "GoldSt"), FormatNumber(100 + award));
    EXPECT_EQ(g.sounds(ui::uisound.ui_GetGold), 1u);
}

}  // namespace
}  // namespace ck
