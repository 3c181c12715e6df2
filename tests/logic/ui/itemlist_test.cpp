#include "logic/ui/itemlist.h"

#include <gtest/gtest.h>

#include "headless/ui/controls.h"
#include "headless/ui/controls_tables.h"
#include "host/level.h"
#include "tests/logic/ui/uikit_fixture.h"

namespace ck {
namespace {

using testing::ControlOf;
using testing::UiKit;

TEST(PotionDrawer, EveryRowAndTheCrystalHealsShowTheirCounts) {
    UiKit g;
    auto& table = ControlOf<headless::HTable>(g, "itemlist", "Item");
    // "drug2" is none of the starting bag's.
    for (const char* key : {"addspeed", "drug2"}) table.AddItem("druglistFrm", "drug", key, 0);
    g.host().items().AddItem("drug", "addspeed");
    g.host().items().SetItemNum("drug", "addspeed", 3);
    g.host().items().AddItem("drug", "crystal1");
    g.host().items().SetItemNum("drug", "crystal1", 2);
    g.call("itemlist", "UpdateDrugNum", {});
    EXPECT_EQ(g.text("druglistFrm0", "DrugNum"), "x3");
    EXPECT_EQ(g.text("druglistFrm1", "DrugNum"), "x0");
    EXPECT_EQ(g.text("crystaladd", "Count"), "x2");
}

}  // namespace
}  // namespace ck

namespace ck {
namespace {

// A tap on a held potion's row uses one; the host hears its use code; a lesson hears of
// its own potion and frees the level.
TEST(PotionDrawer, ATapUsesOneAndALessonHearsOfItsPotion) {
    testing::UiKit g;
    g.host().host().entities().LoadProperty("scripts/property");
    auto& bag = g.host().items();
    bag.SetItemNum("drug", "addspeed", 2);
    g.ws().ShowWindow("itemlist", true);
    auto& table = testing::ControlOf<headless::HTable>(g, "itemlist", "Item");
    const double speed = table.OnSelectByName("addspeed");
    ASSERT_GE(speed, 0);
    ASSERT_TRUE(g.TapRow("itemlist", "Item", speed));
    EXPECT_EQ(bag.GetItemNum("drug", "addspeed"), 1);
    EXPECT_EQ(g.journal().count("itemuse", "0"), 1u);
    ASSERT_TRUE(g.TapRow("itemlist", "Item", speed));  // cooling down
    EXPECT_EQ(bag.GetItemNum("drug", "addspeed"), 1);

    g.ws().ShowWindow("itemlist", false);  // the cool-downs end
    g.ws().ShowWindow("itemlist", true);
    g.host().level().Pause();
    g.call("playerteach_ui", "DrugTeach", {"wp", "lp", 6});
    EXPECT_EQ(bag.GetItemNum("drug", "addspeed"), 2);  // the lesson's own
    for (size_t i = 0; i < table.rows.size(); ++i) EXPECT_EQ(table.rows[i].enabled, i == speed) << i;
    ASSERT_TRUE(g.TapRow("itemlist", "Item", speed));  // let pass
    EXPECT_TRUE(g.host().level().IsPause());
    ASSERT_TRUE(g.TapRow("itemlist", "Item", speed));
    EXPECT_FALSE(g.host().level().IsPause());
    EXPECT_EQ(bag.GetItemNum("drug", "addspeed"), 1);
    EXPECT_EQ(g.journal().count("route", "playerteach_ui.HandleClickEvent(lp,wp,15)"), 1u);
}

}  // namespace
}  // namespace ck
