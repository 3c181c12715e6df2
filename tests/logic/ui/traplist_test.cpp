#include "logic/ui/traplist.h"

#include <gtest/gtest.h>

#include "headless/ui/controls.h"
#include "logic/ui/playerteach_ui.h"
#include "tests/logic/ui/uikit_fixture.h"

namespace ck {
namespace {

using testing::UiKit;

// The trap drawer shown over a loaded catalogue, its rows built.
struct TrapDrawer : UiKit {
    TrapDrawer() {
        host().host().entities().LoadProperty("scripts/property");
        ws().ShowWindow("traplist", true);
    }
    size_t laid() { return host().world().group(group::kTrap).size(); }
    std::string mailbox() { return gl().GetGlobalMsg().first.toString(); }
};

TEST(TrapDrawer, ATapLaysTheRowsTrapForItsPriceOrFreeOnce) {
    TrapDrawer g;
    auto& bag = g.host().items();
    bag.SetGold(1000);
    g.call("traplist", "EnableFreeUse", {"lp", "wp", 1});
    ASSERT_TRUE(g.TapRow("traplist", "TrapItemList", 0));
    EXPECT_EQ(g.mailbox(), "msg_usetrap");
    EXPECT_EQ(g.laid(), 1u);
    EXPECT_EQ(bag.GetGold(), 1000);
    // The row cools down; another row is paid.
    ASSERT_TRUE(g.TapRow("traplist", "TrapItemList", 0));
    EXPECT_EQ(g.laid(), 1u);
    g.gl().ResetGlobalMsg();
    ASSERT_TRUE(g.TapRow("traplist", "TrapItemList", 4));
    EXPECT_EQ(g.laid(), 2u);
    EXPECT_LT(bag.GetGold(), 1000);
    // Too little gold: the mailbox still hears of it, nothing is laid or taken.
    bag.SetGold(0);
    g.gl().ResetGlobalMsg();
    ASSERT_TRUE(g.TapRow("traplist", "TrapItemList", 1));
    EXPECT_EQ(g.mailbox(), "msg_usetrap");
    EXPECT_EQ(g.laid(), 2u);
    EXPECT_EQ(bag.GetGold(), 0);
    EXPECT_TRUE(g.shown("warming"));
}

// A lesson's drawer ignores one tap, then lays the taught trap and reports it.
TEST(TrapDrawer, ALessonLocksTheRowAndHearsOfTheTrap) {
    UiKit g;
    g.host().host().entities().LoadProperty("scripts/property");
    g.host().items().SetGold(1000);
    g.call("playerteach_ui", "EnableTrapList", {"traplist", "TrapItemList", 4});
    EXPECT_TRUE(g.shown("prompt"));
    EXPECT_EQ(g.text("prompt", "BackGround"), "teach_usetrap2");
    EXPECT_FALSE(g.control("fight", "Head").usable);
    EXPECT_TRUE(g.control("fight", "TrapListBt").usable);
    g.ws().ShowWindow("traplist", true);
    auto& rows = testing::ControlOf<headless::HTable>(g, "traplist", "TrapItemList");
    for (size_t i = 0; i < rows.rows.size(); ++i) EXPECT_EQ(rows.rows[i].enabled, i == 4) << i;
    ASSERT_TRUE(g.TapRow("traplist", "TrapItemList", 4));
    EXPECT_EQ(g.host().world().group(group::kTrap).size(), 0u);
    ASSERT_TRUE(g.TapRow("traplist", "TrapItemList", 4));
    EXPECT_EQ(g.host().world().group(group::kTrap).size(), 1u);
    EXPECT_EQ(g.journal().count("route", "playerteach_ui.HandleClickEvent(lp,wp,22)"), 1u);
    EXPECT_FALSE(g.shown("prompt"));
    EXPECT_TRUE(g.control("fight", "Head").usable);
    g.call("playerteach_ui", "EnableTrapList", {"traplist", "TrapItemList", 1000});
    for (const auto& row : rows.rows) EXPECT_TRUE(row.enabled);
}

}  // namespace
}  // namespace ck
