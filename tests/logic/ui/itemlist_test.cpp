#include "logic/ui/itemlist.h"

#include <gtest/gtest.h>

#include "headless/ui/controls.h"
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
