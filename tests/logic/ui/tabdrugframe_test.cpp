/*
 * Buys potions and stones on the market's potion page and checks both purses, the held count, the
 * row's texts, the analytics entry and the notice for a short purse. The fixture loads the
 * property tables, fills the purses and opens the page; its helpers then find a row by item key,
 * pick a batch label and press a pay button. The tests also cover items that sell once or not at
 * all, and the item drawer outside the market. The page sets its rows up when shown, so tests that
 * change a held count behind its back switch tabs to refresh it.
 */
#include "logic/ui/tabdrugframe.h"

#include <gtest/gtest.h>

#include "headless/ui/controls.h"
#include "logic/ui/itemlist.h"
#include "logic/ui/market.h"
#include "logic/ui/nomoneytip.h"
#include "tests/logic/ui/uikit_fixture.h"

namespace ck {
namespace {

using testing::ControlOf;
using testing::UiKit;

// The market open on the potion tab; "nobuff" is listed though it is not for sale.
struct PotionShop : UiKit {
    // The property tables are loaded first because the "nobuff" entry is looked up and used
    // through the pointer at once. The purses are filled before the market opens.
    PotionShop(double gold = 100000, double diamonds = 1000) {
        host().world().LoadProperty("scripts/property");
        host().property().GetPropertyTable("drug", "nobuff")->SetShow(true);
        gl().setGold(gold);
        gl().setDiamond(diamonds);
        ws().ShowWindow("market", true);
        logic().module<ui::market>().ChooseLable(3);
    }
    ui::tabdrugframe& page() { return logic().module<ui::tabdrugframe>(); }
    // The row number is looked up by key at each use, so the tests do not depend on the order of
    // the list. The row's window name is built from the same number.
    double row(const char* key) { return ControlOf<headless::HTable>(*this, "tabdrugframe", "drugtable").OnSelectByName(key); }
    std::string rowWindow(const char* key) { return "drugtableitem" + FormatNumber(row(key)); }
    std::string rowText(const char* key, const char* c) { return text(rowWindow(key).c_str(), c); }
    headless::ControlState& rowControl(const char* key, const char* c) { return control(rowWindow(key).c_str(), c); }
    bool pay(const char* key, const char* button) { return RowEvent("tabdrugframe", "drugtable", row(key), button); }
    // Labels 0, 1 and 2 stand for batches of 1, 12 and 50.
    bool label(const char* key, double i) { return TapRow(rowWindow(key), "DrugTab", i); }
    double held(const char* key) { return host().items().GetItemNum("drug", key); }
    size_t events(const std::string& e) { return journal().count("analytics", e); }
};

// Twelve cost 10% less and fifty 20% less, with fractions dropped: at a unit of 2, 12 * 2 * 0.9 =
// 21.6 is sold for 21, and 50 * 2 * 0.8 is 80.
TEST(PotionShop, BatchPrices) {
    struct Case {
        double unit, x1, x12, x50;
    } cases[] = {{10, 10, 108, 400}, {2, 2, 21, 80}, {1, 1, 10, 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        EXPECT_EQ(ui::DrugBatchPrice(c.unit, 0, 1), c.x1);
        EXPECT_EQ(ui::DrugBatchPrice(c.unit, 1, 1), c.x12);
        EXPECT_EQ(ui::DrugBatchPrice(c.unit, 2, 1), c.x50);
    }
}

// Speed potions cost 1000 gold each, so twelve cost 10800: 20000 leaves 9200 and 1 held becomes
// 13, while 10799 is one short. For diamonds, fifty at a unit of 1 cost 40, so 39 is refused.
TEST(PotionShop, Purchases) {
    struct Case {
        const char* name;
        const char* item;
        const char* button;
        double label, gold, diamonds, heldBefore;
        double goldAfter, diamondsAfter, heldAfter;
        const char* event;   // nullptr: none
        const char* notice;  // nullptr: none
    } cases[] = {
        {"exact gold, not held", "rdcpoison", "goldpay", 0, 500, 0, 0, 0, 0, 1, "perchase pot_cure", nullptr},
        {"x12 for gold", "addspeed", "goldpay", 1, 20000, 0, 1, 9200, 0, 13, "perchase pot_speed", nullptr},
        {"x50 second-tier fire stones", "item_fire_stone_2", "diamondpay", 2, 0, 200, 0, 0, 0, 50,
         "purchase_stone fire_2_50", nullptr},
        {"short of gold", "addspeed", "goldpay", 1, 10799, 0, 1, 10799, 0, 1, nullptr, "nogoldtip"},
        {"short of diamonds", "addspeed", "diamondpay", 2, 0, 39, 1, 0, 39, 1, nullptr, "nomoneytip"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PotionShop g(c.gold, c.diamonds);
        // The held count is set in both branches, so the sums do not depend on what a new game
        // hands out.
        if (c.heldBefore > 0) {
            g.host().items().AddItem("drug", c.item);
            g.host().items().SetItemNum("drug", c.item, c.heldBefore);
        } else {
            g.host().items().SetItemNum("drug", c.item, 0);
        }
        if (c.label > 0) {
            ASSERT_TRUE(g.label(c.item, c.label));
        }
        // The press is taken even when the purse is short; the refusal comes as a notice, with
        // purse and count untouched.
        ASSERT_TRUE(g.pay(c.item, c.button));
        EXPECT_EQ(g.gl().GetGold(), c.goldAfter);
        EXPECT_EQ(g.gl().GetDiamond(), c.diamondsAfter);
        EXPECT_EQ(g.held(c.item), c.heldAfter);
        EXPECT_EQ(g.rowText(c.item, "DrugNum"), "x" + FormatNumber(c.heldAfter));
        // The total is checked as well as the event, so an extra entry of another kind fails too.
        EXPECT_EQ(g.journal().total("analytics"), c.event ? 1 : 0);
        if (c.event) {
            EXPECT_EQ(g.events(c.event), 1u);
        }
        // Both notices are looked at each time, so the wrong currency's notice also fails.
        for (const char* notice : {"nogoldtip", "nomoneytip"})
            EXPECT_EQ(g.shown(notice), c.notice && std::string(c.notice) == notice) << notice;
        if (c.notice) {
            EXPECT_TRUE(g.shown("market"));
        }
        // The diamond notice's Cancel leaves the level paused under the market.
        EXPECT_EQ(g.logic().module<ui::nomoneytip>().b_IsResume, !c.notice || std::string(c.notice) != "nomoneytip");
        EXPECT_EQ(g.text("market", "GoldValue"), FormatNumber(c.goldAfter));
        // Set after a refused purchase as well as a paid one.
        EXPECT_TRUE(g.logic().module<ui::market>().m_bCanSave);
    }
}

TEST(PotionShop, BatchLabelsShowTheirPricesUntilThePageShowsAgain) {
    PotionShop g;
    ASSERT_TRUE(g.label("addspeed", 1));
    EXPECT_EQ(g.rowText("addspeed", "GoldValue"), "10800");
    EXPECT_EQ(g.rowText("addspeed", "DiaValue"), "10");
    // Leaving the tab and coming back puts the row on its single-unit label, with the 1000 price
    // again.
    g.logic().module<ui::market>().ChooseLable(2);
    g.logic().module<ui::market>().ChooseLable(3);
    EXPECT_EQ(g.rowText("addspeed", "GoldValue"), "1000");
    EXPECT_EQ(ControlOf<headless::HTabControl>(g, g.rowWindow("addspeed"), "DrugTab").current, 0);
    // The sand glass is sold for diamonds alone.
    EXPECT_EQ(g.rowText("bullet1", "GoldValue"), "--");
    EXPECT_FALSE(g.rowControl("bullet1", "goldpay").usable);
}

TEST(PotionShop, SoldOnceAndNotForSale) {
    PotionShop g;
    g.host().items().SetItemNum("drug", "item_greedy", 0);
    // The count was cleared after the page had been shown, so the tabs are switched to bring the
    // row up to date.
    g.logic().module<ui::market>().ChooseLable(2);
    g.logic().module<ui::market>().ChooseLable(3);
    EXPECT_FALSE(g.rowControl("item_greedy", "DrugTab").visible);
    EXPECT_FALSE(g.rowControl("item_greedy", "DrugNum").visible);
    EXPECT_FALSE(g.rowControl("item_greedy", "Sketch").visible);
    EXPECT_TRUE(g.rowControl("item_greedy", "diamondpay").visible);
    ASSERT_TRUE(g.pay("item_greedy", "diamondpay"));
    EXPECT_EQ(g.held("item_greedy"), 1);
    EXPECT_TRUE(g.rowControl("item_greedy", "Sketch").visible);
    EXPECT_FALSE(g.rowControl("item_greedy", "diamondpay").visible);
    EXPECT_FALSE(g.rowControl("item_greedy", "DiaValue").visible);
    // A forced buy of the held one, and of the one not for sale, change nothing.
    const double diamonds = g.gl().GetDiamond(), gold = g.gl().GetGold();
    for (const char* key : {"item_greedy", "nobuff"}) {
        // Selecting the row and calling the handlers directly gets past the hidden buttons, so the
        // refusal has to come from the handlers themselves.
        g.page().OnItemSelect(Value(&g.ws().findControl("tabdrugframe", "drugtable")->ui()), g.row(key));
        g.page().HandleDiaPay();
        g.page().HandleGoldPay();
    }
    EXPECT_EQ(g.held("item_greedy"), 1);
    EXPECT_EQ(g.held("nobuff"), 0);
    EXPECT_EQ(g.gl().GetDiamond(), diamonds);
    EXPECT_EQ(g.gl().GetGold(), gold);
    for (const char* c : {"GoldValue", "DiaValue", "GoldSym", "DiaSym", "goldpay", "diamondpay", "DrugTab"})
        EXPECT_FALSE(g.rowControl("nobuff", c).visible) << c;
}

TEST(PotionShop, ABoughtBatchReachesTheDrawer) {
    PotionShop g;
    g.host().items().SetItemNum("drug", "bullet1", 1);
    auto& drawer = ControlOf<headless::HTable>(g, "itemlist", "Item");
    // The item is put into the drawer by hand before the purchase, so its text can only reach x13
    // (1 held plus 12) if the purchase updates the drawer.
    drawer.AddItem("druglistFrm", "drug", "bullet1", 0);
    ASSERT_TRUE(g.label("bullet1", 1));
    ASSERT_TRUE(g.pay("bullet1", "diamondpay"));
    EXPECT_EQ(g.text("druglistFrm0", "DrugNum"), "x13");
}

}  // namespace
}  // namespace ck
