/*
 * Exercises the notice that comes up when an item with none left is used from the battle drawer.
 * The fixture reaches that state through the drawer itself, so a test starts with the notice open
 * and the level paused. The tests then leave by OK, Cancel, the backdrop or the back key, and
 * check which window is up, whether the level runs and what m_itemName still holds.
 */
#include "logic/ui/noitemtip.h"

#include <gtest/gtest.h>

#include "host/level.h"
#include "logic/ui/market.h"
#include "tests/logic/ui/battle_hud.h"

namespace ck {
namespace {

using testing::BattleHud;
using testing::ControlOf;

// The cure potion run out in the drawer: the level paused under the notice.
struct EmptyPotion : BattleHud {
    // The stock is emptied before the use, since it is the failed use that raises the notice.
    // EXPECT stands here because gtest's ASSERT macros return from the function in a way a
    // constructor does not allow.
    EmptyPotion() {
        hold("rdcpoison", 0);
        openDrawer();
        EXPECT_TRUE(use("rdcpoison"));
        EXPECT_TRUE(shown("noitemtip"));
        EXPECT_TRUE(host().level().IsPause());
    }
    size_t closeSounds() { return journal().count("sound", "audio/ui_guanbicd.ogg"); }
};

TEST(EmptyPotionNotice, OkGoesToThePotionsRowAndTheMarketsCloseBackToTheFight) {
    EmptyPotion g;
    ASSERT_TRUE(g.Click("noitemtip", "Ok"));
    EXPECT_FALSE(g.shown("noitemtip"));
    EXPECT_TRUE(g.shown("market"));
    EXPECT_EQ(g.logic().module<ui::market>().GetCurLableIndex(), 3);
    auto& table = ControlOf<headless::HTable>(g, "tabdrugframe", "drugtable");
    EXPECT_EQ(table.GetItemDataName(table.selected), "rdcpoison");
    // The chosen row is also the scroll position, so the potion is in view when the market opens.
    EXPECT_EQ(table.scroll, table.selected);
    EXPECT_EQ(g.logic().module<ui::noitemtip>().m_itemName, "");
    EXPECT_TRUE(g.host().level().IsPause());
    ASSERT_TRUE(g.Click("market", "Close"));
    EXPECT_TRUE(g.shown("fight"));
    EXPECT_FALSE(g.host().level().IsPause());
}

TEST(EmptyPotionNotice, CancelAndTheBackdropResumeTheLevel) {
    for (bool backdrop : {false, true}) {
        SCOPED_TRACE(backdrop);
        EmptyPotion g;
        // Counted after the notice is up, so only sounds from the click below make a difference.
        const size_t sounds = g.closeSounds();
        ASSERT_TRUE(g.Click("noitemtip", backdrop ? "bg" : "Cancel"));
        EXPECT_FALSE(g.shown("noitemtip"));
        EXPECT_FALSE(g.host().level().IsPause());
        EXPECT_EQ(g.closeSounds(), sounds + (backdrop ? 0 : 1));
        // Cancel keeps the potion for the next OK.
        EXPECT_EQ(g.logic().module<ui::noitemtip>().m_itemName, "rdcpoison");
    }
}

TEST(EmptyPotionNotice, TheBackKeyChangesNothing) {
    EmptyPotion g;
    g.PressKey(ui::KEY_ESC);
    EXPECT_TRUE(g.shown("noitemtip"));
    EXPECT_TRUE(g.host().level().IsPause());
    EXPECT_FALSE(g.shown("pausemenu"));
}

TEST(EmptyPotionNotice, ARowTheTableLacksSelectsNothing) {
    EmptyPotion g;
    g.logic().module<ui::noitemtip>().m_itemName = "drug1";  // not shown in the potion tab
    ASSERT_TRUE(g.Click("noitemtip", "Ok"));
    auto& table = ControlOf<headless::HTable>(g, "tabdrugframe", "drugtable");
    // -1 is the table's value for no selection.
    EXPECT_EQ(table.selected, -1);
    EXPECT_EQ(g.journal().count("print", "market: drug1 has no row in the potion table"), 1u);
}

}  // namespace
}  // namespace ck
