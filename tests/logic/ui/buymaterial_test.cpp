/*
 * Follows the purchase of missing upgrade stones from the market through the upgrade dialog to the
 * purchase dialog. The fixture walks that whole path in its constructor, so a test begins with the
 * purchase already open over equipupgrade and market. Tests then confirm, cancel or reopen it and
 * compare stones, diamonds and the windows left showing. The prices follow from the shortfalls,
 * which are the required counts less what is held.
 */
#include "logic/ui/buymaterial.h"

#include <gtest/gtest.h>

#include "headless/ui/controls.h"
#include "host/property.h"
#include "logic/ui/market.h"
#include "logic/ui/tabstaffframe.h"
#include "tests/logic/ui/uikit_fixture.h"

namespace ck {
namespace {

using testing::ControlOf;
using testing::UiKit;

// FireBall_lv1 at grade 7 needs 4 of "item_fire_stone" and 2 of "item_fire_stone_2".
struct StonePurchase : UiKit {
    // The arguments are the stones held of each kind and the diamond balance. Gold is set high so
    // that the stones are what the upgrade lacks. At least one kind must be short (below 4 or
    // below 2), otherwise the last click has no purchase to open.
    explicit StonePurchase(double first, double second, double diamonds = 100) {
        host().world().LoadProperty("scripts/property");
        gl().setGold(100000);
        gl().setDiamond(diamonds);
        host().items().UpgradeItem("wand", "FireBall_lv1", 7);
        items().SetItemNum("drug", "item_fire_stone", first);
        items().SetItemNum("drug", "item_fire_stone_2", second);
        ws().ShowWindow("market", true);
        logic().module<ui::market>().ChooseLable(2);
        auto& table = ControlOf<headless::HTable>(*this, "tabstaffframe", "stafftable");
        // The row is found by item name, so the fixture does not depend on where the wand stands
        // in the list.
        EXPECT_TRUE(RowEvent("tabstaffframe", "stafftable", table.OnSelectByName("FireBall_lv1"), "diamondpay"));
        EXPECT_TRUE(Click("equipupgrade", "GoldBt"));  // short: the purchase opens
    }
    UserItemMgr& items() { return host().items(); }
    double held(const char* stone) { return items().GetItemNum("drug", stone); }
    // Read from the property table at each call, so it shows the grade after an upgrade.
    double grade() { return host().property().GetPropertyTable("wand", "FireBall_lv1")->GetCurGrade(); }
};

TEST(BuyMaterial, BuysExactlyTheShortfallsForTheirDiamonds) {
    struct Case {
        double first, second, total, firstAfter, secondAfter;
    };
    // Holding 1 and 0 leaves 3 and 2 short, for 7 diamonds; holding 9 and 1 leaves only 1 of the
    // second kind short, for 2. That fits 1 diamond for a first stone and 2 for a second: 3 x 1 +
    // 2 x 2 = 7. The surplus of 9 stays untouched and does not lower the price of the other kind.
    for (const Case c : {Case{1, 0, 7, 4, 2}, Case{9, 1, 2, 9, 2}}) {
        SCOPED_TRACE(FormatNumber(c.first) + "," + FormatNumber(c.second));
        StonePurchase g(c.first, c.second);
        ASSERT_TRUE(g.shown("buymaterial"));
        EXPECT_EQ(g.control("buymaterial", "Title").shown, "{wn_purchase_stone}");
        EXPECT_EQ(g.text("buymaterial", "DiaValue"), FormatNumber(c.total));
        ASSERT_TRUE(g.Click("buymaterial", "Ok"));
        EXPECT_EQ(g.held("item_fire_stone"), c.firstAfter);
        EXPECT_EQ(g.held("item_fire_stone_2"), c.secondAfter);
        EXPECT_EQ(g.gl().GetDiamond(), 100 - c.total);
        EXPECT_EQ(g.journal().count("analytics", "purchase_stone short_" + FormatNumber(c.total)), 1u);
        EXPECT_EQ(g.text("market", "DiaValue"), FormatNumber(100 - c.total));
        EXPECT_FALSE(g.shown("buymaterial"));
        ASSERT_TRUE(g.shown("equipupgrade"));
        // Both materials green, no blink or buy button left, and the roll goes at once.
        for (const char* c2 : {"itemCurNum", "item2CurNum"}) {
            EXPECT_EQ(g.control("equipupgrade", c2).g, 255) << c2;
            EXPECT_EQ(g.control("equipupgrade", c2).r, 0) << c2;
        }
        EXPECT_FALSE(g.control("equipupgrade", "minBtn").visible);
        EXPECT_FALSE(g.control("equipupgrade", "maxBtn").visible);
        EXPECT_EQ(g.control("equipupgrade", "needItem1Bg").animation, 0);
        // The same button that opened the purchase now performs the upgrade, because nothing is
        // short any more: grade 7 becomes 8.
        ASSERT_TRUE(g.Click("equipupgrade", "GoldBt"));
        EXPECT_EQ(g.grade(), 8);
    }
}

TEST(BuyMaterial, TooFewDiamondsClosesBothDialogsAndBuysNothing) {
    // One diamond less than the price of 7, which must not lead to a partial purchase.
    StonePurchase g(1, 0, 6);
    ASSERT_TRUE(g.Click("buymaterial", "Ok"));
    EXPECT_FALSE(g.shown("buymaterial"));
    EXPECT_FALSE(g.shown("equipupgrade"));
    EXPECT_TRUE(g.shown("market"));
    EXPECT_EQ(g.held("item_fire_stone"), 1);
    EXPECT_EQ(g.held("item_fire_stone_2"), 0);
    EXPECT_EQ(g.gl().GetDiamond(), 6);
}

TEST(BuyMaterial, CancelAndTheBackKeyLeaveTheUpgradeOpen) {
    for (bool key : {false, true}) {
        SCOPED_TRACE(key);
        StonePurchase g(1, 0);
        if (key) {
            EXPECT_TRUE(g.PressKey(ui::KEY_ESC));
        } else {
            ASSERT_TRUE(g.Click("buymaterial", "Cancel"));
        }
        EXPECT_FALSE(g.shown("buymaterial"));
        EXPECT_TRUE(g.shown("equipupgrade"));
        EXPECT_EQ(g.gl().GetDiamond(), 100);
    }
}

TEST(BuyMaterial, NothingShortMeansOkDoesNothing) {
    StonePurchase g(1, 0);
    auto& dialog = g.logic().module<ui::buymaterial>();
    // Replaces the shortfalls of 3 and 2 with zero and a negative count, neither of which may add
    // to the price.
    dialog.NeddItem(0, -3);
    // Hidden and opened again so that the dialog works out its total from the new counts.
    g.ws().ShowWindow("buymaterial", false);
    g.ws().DoModule("buymaterial");
    EXPECT_EQ(dialog.m_totalPrice, 0);
    ASSERT_TRUE(g.Click("buymaterial", "Ok"));
    EXPECT_TRUE(g.shown("buymaterial"));
    EXPECT_EQ(g.gl().GetDiamond(), 100);
    EXPECT_EQ(g.held("item_fire_stone"), 1);
}

// The buy buttons beside the materials open the purchase with the last check's shortfalls.
TEST(BuyMaterial, BuyButtonsOfferTheirLines) {
    StonePurchase g(1, 0);
    // The fixture leaves the purchase open; it is closed first so that the buttons of the dialog
    // beneath can be used.
    ASSERT_TRUE(g.Click("buymaterial", "Cancel"));
    // A lambda, so that the table is read afresh after each button.
    auto lines = [&] { return ControlOf<headless::HTextTableBox>(g, "buymaterial", "Info").describe(); };
    ASSERT_TRUE(g.Click("equipupgrade", "maxBtn"));
    EXPECT_EQ(lines(), "item_fire_stone_m | 3; item_fire_stone_2_m | 2");
    ASSERT_TRUE(g.Click("buymaterial", "Cancel"));
    // Either button lists both materials, not just the one it stands beside.
    ASSERT_TRUE(g.Click("equipupgrade", "minBtn"));
    EXPECT_EQ(lines(), "item_fire_stone_m | 3; item_fire_stone_2_m | 2");
}

}  // namespace
}  // namespace ck
