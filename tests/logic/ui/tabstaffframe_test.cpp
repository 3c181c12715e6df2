/*
 * Drives the market's staff tab in a headless game and checks what its buttons do to balances,
 * owned staffs, the held staff and the saved record. Most tests build a fresh fixture, adjust
 * level, money or items, open the tab and press a row's button by staff key. The key is turned
 * into a row index at the moment of the press, because a purchase can add rows. Results are read
 * back from the globals, the item store, the controls and the journal. The last test instead boots
 * whole games over one record folder to see what survives a restart.
 */
#include "logic/ui/tabstaffframe.h"

#include <gtest/gtest.h>

#include "headless/sim/entities.h"
#include "headless/ui/controls.h"
#include "logic/SaveData.h"
#include "logic/scripts/property_wand.h"
#include "logic/ui/frameof3d.h"
#include "logic/ui/market.h"
#include "logic/ui/nomoneytip.h"
#include "tests/logic/ui/uikit_fixture.h"
#include "tests/support/record_folder.h"

namespace ck {
namespace {

using testing::ControlOf;
using testing::UiKit;

// A player of some level with gold and diamonds, on the market's staff tab.
struct StaffPage : UiKit {
    // The balances are far above the prices paid here (8000 gold or 8 diamonds, for instance), so
    // unless a test lowers them, a refused purchase is refused for some reason other than money.
    explicit StaffPage(double level = 1) {
        host().world().LoadProperty("scripts/property");
        host().world().GetPlayer().SetCurGrade(level);
        gl().setGold(1000000);
        gl().setDiamond(1000);
    }
    ui::tabstaffframe& page() { return logic().module<ui::tabstaffframe>(); }
    headless::HTable& table() { return ControlOf<headless::HTable>(*this, "tabstaffframe", "stafftable"); }
    // The market window is shown first and then switched to its staff page, which is index 2.
    void open() {
        ws().ShowWindow("market", true);
        logic().module<ui::market>().ChooseLable(2);
    }
    std::vector<std::string> rows() {
        std::vector<std::string> out;
        for (const auto& r : table().rows) out.push_back(r.name);
        return out;
    }
    double row(const char* key) { return table().OnSelectByName(key); }
    // Row controls are named by position, so row 3 is "stafftableitem3". A name kept across a
    // purchase may point at another staff once the list has grown; ask again after each change
    // that can add rows.
    std::string rowName(const char* key) { return "stafftableitem" + FormatNumber(row(key)); }
    bool press(const char* key, const char* button) { return RowEvent("tabstaffframe", "stafftable", row(key), button); }
    // The rules checked again whatever the buttons show, as a forced press would reach them.
    void forcePay(const char* key, bool diamonds) {
        // The pay handlers take no row argument, so the selected row has to be set before either
        // is called.
        page().m_curTabSelectItem = row(key);
        diamonds ? page().HandlePayDiamond() : page().HandlePayGold();
    }
    bool owns(const char* key) { return host().items().GetItemNum("wand", key) > 0; }
    // Returns a count rather than a yes or no, so a report sent twice fails a test just as a
    // missing one does.
    size_t events(const std::string& text) { return journal().count("analytics", text); }
};

TEST(StaffPage, NewPlayerSeesTheFirstTiersOfEachElement) {
    StaffPage g;
    // The whole vector is compared, so order matters as well as membership: fire, ice, then
    // thunder. ice_lv3 is absent at this point, and the next test makes it appear.
    g.open();
    EXPECT_EQ(g.rows(), (std::vector<std::string>{"FireBall_lv1", "FireBall_lv2", "fire_lv3", "IceBlade_lv1",
                                                  "IceBlade_lv2", "ThunderBall_lv1", "thunder_lv3"}));
}

TEST(StaffPage, BuyingTheSecondIceTierListsTheThirdAtOnce) {
    StaffPage g(10);
    g.open();
    const double gold = g.gl().GetGold();
    ASSERT_TRUE(g.press("IceBlade_lv2", "goldpay"));
    EXPECT_TRUE(g.owns("IceBlade_lv2"));
    EXPECT_EQ(g.gl().GetGold(), gold - 8000);
    // An index of 0 or more means the row is listed, without the page having been reopened.
    EXPECT_GE(g.row("ice_lv3"), 0);
    // The bought row is looked up after the press, since its index belongs to the list as it
    // stands now. The scroll is expected one below that index.
    EXPECT_EQ(g.table().scroll, g.row("IceBlade_lv2") - 1);
    // Two windows show the balance and both must follow the payment: 1000000 - 8000 leaves 992000
    // in each.
    EXPECT_EQ(g.text("market", "GoldValue"), FormatNumber(gold - 8000));
    EXPECT_EQ(g.text("figure", "GoldSt"), FormatNumber(gold - 8000));
    // The row turned into Equip and Upgrade.
    EXPECT_EQ(g.control(g.rowName("IceBlade_lv2").c_str(), "goldpay").image, "StaffEquip_Bt_UP");
    EXPECT_FALSE(g.control(g.rowName("IceBlade_lv2").c_str(), "GoldValue").visible);
}

TEST(StaffPage, TierCounterRisesToFourAndItsAchievementPopsOnceAtThree) {
    struct Case {
        double preset, after;
        bool pops;
    };
    // From 2 the purchase makes 3, so progress is 3/3 = 1 and the popup opens. From 3 it makes 4
    // and progress 4/3, with no second popup because the flag is already set. From 4 the counter
    // stays at 4.
    for (const Case c : {Case{0, 1, false}, Case{2, 3, true}, Case{3, 4, false}, Case{4, 4, false}}) {
        SCOPED_TRACE(c.preset);
        StaffPage g(10);
        g.gl().STAFF_LV1 = c.preset;
        g.gl().PROG_STAFF_LV1 = c.preset / 3;
        if (c.preset >= 3) g.gl().g_achvInfo[ACHV_STAFF_LV1] = true;  // popped when it reached 3
        g.open();
        ASSERT_TRUE(g.press("IceBlade_lv2", "goldpay"));
        EXPECT_EQ(g.gl().STAFF_LV1, c.after);
        EXPECT_DOUBLE_EQ(g.gl().PROG_STAFF_LV1, c.after / 3);
        EXPECT_EQ(g.shown("popwnd"), c.pops);
        EXPECT_TRUE(g.gl().g_achvInfo[ACHV_STAFF_LV1] == (c.after >= 3));
        // The second ice tier counts towards STAFF_LV1; the neighbouring counter must not move
        // with it.
        EXPECT_EQ(g.gl().STAFF_LV2, 0);
    }
}

TEST(StaffPage, GoldAndDiamondPurchasesSendTheSamePurchaseValue) {
    for (const char* button : {"goldpay", "diamondpay"}) {
        SCOPED_TRACE(button);
        // A fresh game for each button gives an empty journal, so both currencies are held to the
        // same count of one.
        StaffPage g(10);
        g.open();
        ASSERT_TRUE(g.press("IceBlade_lv2", button));
        EXPECT_EQ(g.events("perchase ice_2"), 1u);
        ASSERT_TRUE(g.press("FireBall_lv2", button));  // the second fire staff sends none
        EXPECT_TRUE(g.owns("FireBall_lv2"));
        EXPECT_EQ(g.events("perchase ice_2"), 1u);
    }
    StaffPage g(10);
    g.open();
    const double diamonds = g.gl().GetDiamond(), gold = g.gl().GetGold();
    ASSERT_TRUE(g.press("thunder_lv3", "diamondpay"));
    EXPECT_EQ(g.gl().GetDiamond(), diamonds - 8);
    // Unchanged gold shows that a diamond payment charges one currency, not both.
    EXPECT_EQ(g.gl().GetGold(), gold);
}

TEST(StaffPage, ForcedPurchasesOfLockedUnpricedOrOwnedStaffsChangeNothing) {
    struct Case {
        const char* name;
        const char* key;
        bool diamonds;
    };
    const Case cases[] = {
        {"above the player's level", "fire_lv3", false},
        {"no diamond price", "FireBall_lv2", true},
        {"owned", "FireBall_lv1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Level 5 is exactly what FireBall_lv2 needs, so in the second case the missing diamond
        // price is the one obstacle left. fire_lv3 is still locked at this level.
        StaffPage g(5);
        for (auto& s : g.logic().module<scripts::property_wand>().records)
            if (s.key == "FireBall_lv2") s.record.Diamond = 0;
        g.open();
        const double gold = g.gl().GetGold(), diamonds = g.gl().GetDiamond();
        // The number held is compared instead of owns(), because FireBall_lv1 is already owned and
        // a second copy would otherwise go unnoticed.
        const double held = g.host().items().GetItemNum("wand", c.key);
        // Counted after the page has opened, so sounds from opening it don't blur the comparison.
        const size_t sounds = g.journal().count("sound", "audio/ui_tab.ogg");
        g.forcePay(c.key, c.diamonds);
        EXPECT_EQ(g.gl().GetGold(), gold);
        EXPECT_EQ(g.gl().GetDiamond(), diamonds);
        EXPECT_EQ(g.host().items().GetItemNum("wand", c.key), held);
        // The balances are ample, so neither shortage notice has a reason to open; the refusal
        // must be silent.
        EXPECT_FALSE(g.shown("nogoldtip"));
        EXPECT_FALSE(g.shown("nomoneytip"));
        EXPECT_EQ(g.journal().count("sound", "audio/ui_tab.ogg"), sounds);
    }
}

TEST(StaffPage, ShortBalanceOpensItsNoticeAndBuysNothing) {
    for (bool diamonds : {false, true}) {
        SCOPED_TRACE(diamonds);
        StaffPage g(10);
        // One gold short of the 8000 price, which tests the boundary from below; the record test
        // at the end pays with exactly enough.
        g.gl().setGold(7999);
        g.gl().setDiamond(7);
        g.open();
        ASSERT_TRUE(g.press("IceBlade_lv2", diamonds ? "diamondpay" : "goldpay"));
        EXPECT_FALSE(g.owns("IceBlade_lv2"));
        EXPECT_EQ(g.gl().GetGold(), 7999);
        EXPECT_EQ(g.gl().GetDiamond(), 7);
        // Each currency opens its own notice and leaves the other closed.
        EXPECT_EQ(g.shown("nogoldtip"), !diamonds);
        EXPECT_EQ(g.shown("nomoneytip"), diamonds);
        if (diamonds) {
            EXPECT_FALSE(g.logic().module<ui::nomoneytip>().b_IsResume);
        }
        EXPECT_EQ(g.text("market", "DiaValue"), "7");
    }
}

TEST(StaffPage, EquipHoldsAndLoadsTheStaffButALockedElementKeepsTheAttack) {
    for (bool iceOpen : {false, true}) {
        SCOPED_TRACE(iceOpen);
        StaffPage g;
        g.gl().g_bIceUnlocked = iceOpen;
        g.host().items().AddItem("wand", "IceBlade_lv1");
        g.open();
        auto checked = [&](const char* bt) { return ControlOf<headless::HCheckButton>(g, "fight", bt).checked; };
        // Starting with fire checked makes both outcomes visible: the mark moves to ice when ice
        // is open and stays put when it isn't.
        ControlOf<headless::HCheckButton>(g, "fight", "FireBt").checked = true;
        // On an owned staff the "goldpay" button acts as Equip, so this press costs nothing.
        ASSERT_TRUE(g.press("IceBlade_lv1", "goldpay"));
        auto& player = dynamic_cast<headless::HPlayer&>(g.host().world().GetPlayer());
        // Slot 1 takes the ice staff in both runs, in the item store and on the player. Only the
        // attack slot and the HUD's checked button depend on the unlock.
        EXPECT_EQ(g.host().items().GetPlayerOwnStaff(1), "IceBlade_lv1");
        EXPECT_EQ(player.wands[1], "IceBlade_lv1");
        EXPECT_EQ(player.attackSlot, iceOpen ? 1 : 0);
        EXPECT_EQ(g.kit().g_curEquipIndex, iceOpen ? 1 : 0);
        EXPECT_EQ(g.gl().g_curElement, 1);  // the HUD's own click sets it
        EXPECT_EQ(checked("FireBt"), !iceOpen);
        EXPECT_EQ(checked("IceBt"), iceOpen);
        EXPECT_FALSE(checked("ThunderBt"));
        // The held mark moved to it and its Equip greyed; the table went back to the top.
        const std::string row = g.rowName("IceBlade_lv1");
        EXPECT_TRUE(g.control(row.c_str(), "EquipSymbol").visible);
        EXPECT_FALSE(g.control(row.c_str(), "goldpay").usable);
        EXPECT_TRUE(g.control(g.rowName("FireBall_lv1").c_str(), "goldpay").usable);
        EXPECT_EQ(g.table().scroll, 0);
        // Equipping moves no money but still has to mark the market as having something to save.
        EXPECT_TRUE(g.logic().module<ui::market>().m_bCanSave);
    }
}

TEST(StaffPage, RowStatesShowLocksAndTheLastUpgradeGreyed) {
    // Level 4 is one short of the level 5 that FireBall_lv2 asks for, so its row starts locked.
    StaffPage g(4);
    g.host().items().UpgradeItem("wand", "FireBall_lv1", 10);
    g.open();
    const std::string first = g.rowName("FireBall_lv1"), second = g.rowName("FireBall_lv2");
    EXPECT_FALSE(g.control(first.c_str(), "diamondpay").usable);  // at its last grade
    EXPECT_EQ(g.text(first.c_str(), "StaffName"), "FireBall_lv1+10");
    EXPECT_FALSE(g.control(second.c_str(), "goldpay").usable);
    EXPECT_TRUE(g.control(second.c_str(), "LockFont").visible);
    EXPECT_EQ(g.text(second.c_str(), "LockFont"), "POINT_NEED_PLAYER_LEVEL Lv5");
    // The hook receives the new level as its last argument and frees the row in place. The test
    // neither raises the player's own level nor reopens the page.
    EXPECT_EQ(g.call("tabstaffframe", "UpdateStaffUnLock", {"lp", "wp", 5}).asNumber(), 1);
    EXPECT_TRUE(g.control(second.c_str(), "goldpay").usable);
    EXPECT_FALSE(g.control(second.c_str(), "LockFont").visible);
    EXPECT_EQ(g.text(second.c_str(), "GoldValue"), "8000");
}

TEST(StaffPage, LessonHooksReportTheirActionOnce) {
    struct Case {
        const char* hook;
        const char* key;
        const char* again;  // the same action once more
        const char* button;
        const char* report;
    };
    const Case cases[] = {
        {"OnTeachEquip", "FireBall_lv2", "FireBall_lv1", "goldpay", "playerteach_ui.HandleClickEvent(lp,wp,3)"},
        {"OnTeachUpgrade", "FireBall_lv1", "FireBall_lv1", "diamondpay", "playerteach_ui.HandleClickEvent(lp,wp,4)"},
        {"OnTeachUpgradeIce", "IceBlade_lv1", "IceBlade_lv1", "diamondpay",
         "playerteach_ui.HandleClickEvent(lp,wp,41)"},
    };
    // Each hook is armed once and followed by two presses, so a hook that stayed armed would give
    // a count of 2. The equip case changes staff for the second press because the Equip of a held
    // staff is greyed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hook);
        StaffPage g;
        for (const char* key : {"FireBall_lv2", "IceBlade_lv1"}) g.host().items().AddItem("wand", key);
        g.open();
        EXPECT_EQ(g.call("tabstaffframe", c.hook, {"lp", "wp", 0}).asNumber(), 1);
        for (const char* key : {c.key, c.again}) {
            ASSERT_TRUE(g.press(key, c.button));
            // An upgrade press opens this dialog; it is put away before the next press on the
            // table.
            g.ws().ShowWindow("equipupgrade", false);
            // The equip report's exit step locks every row; the market's end would free them.
            g.call("playerteach_ui", "OnEnableTableItem", {"tabstaffframe", "stafftable", 1000});
        }
        EXPECT_EQ(g.journal().count("route", c.report), 1u);
    }
}

TEST(StaffPage, UpgradeAndDetailOpenTheirDialogsForTheRowsStaff) {
    StaffPage g;
    g.host().items().UpgradeItem("wand", "FireBall_lv1", 2);
    g.open();
    ASSERT_TRUE(g.press("FireBall_lv1", "diamondpay"));
    EXPECT_TRUE(g.shown("equipupgrade"));
    EXPECT_TRUE(g.PressKey(ui::KEY_ESC));
    EXPECT_FALSE(g.shown("equipupgrade"));

    // This staff was never added or upgraded here, so its title ends in +0, whatever grade the
    // fire staff has.
    ASSERT_TRUE(g.press("IceBlade_lv1", "HandLens"));
    ASSERT_TRUE(g.shown("frameof3d"));
    auto& panel = g.logic().module<ui::frameof3d>();
    EXPECT_EQ(g.control("frameof3d", "ItemName").shown, "{IceBlade_lv1}+0");
    EXPECT_EQ(g.control("frameof3d", "ItemInfo").shown, "{IceBlade_lv1_info}");
    EXPECT_EQ(panel.m_curEventType, 1);
    auto& view = dynamic_cast<headless::H3dView&>(g.ws().window("frameof3d"));
    EXPECT_EQ(view.effectFile, "scene/effects/characters/wand_ice_1.fxp");
    // The attack value whole, then the slow and its time; the slow is a share.
    auto& rows = ControlOf<headless::HTextTableBox>(g, "frameof3d", "AbilityInfo").rows;
    // Asserted, not expected, because the next line indexes the first row.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(dynamic_cast<headless::HTextTable&>(*rows[0]).cells.at(1), "32");
    EXPECT_EQ(g.page().GetCurStaffName(), "IceBlade_lv1");
    ASSERT_TRUE(g.Click("frameof3d", "Close"));
    EXPECT_FALSE(g.shown("frameof3d"));
}

// Gold exactly the price buys; the staff and its payment reach the record only
// through the market's close.
TEST(StaffPage, PurchaseReachesTheRecordWithTheClose) {
    const testing::RecordFolder folder;
    for (bool close : {true, false}) {
        SCOPED_TRACE(close);
        // Both runs share the folder, so the first run's record must be gone before the second
        // starts.
        folder.Clear();
        headless::HeadlessOptions o;
        o.savePath = folder.path();
        o.frameTime = 0.25;
        {
            testing::HeadlessGame g(o);
            g.Boot();
            g.Frames(18);
            g.host().world().GetPlayer().SetCurGrade(5);
            g.logic().global().setGold(8000);
            // Writes 8000 gold to the record first, giving the run without a close a known state
            // to fall back to.
            g.logic().module<SaveData>().Save();
            g.host().windows().ShowWindow("market", true);
            g.logic().module<ui::market>().ChooseLable(2);
            auto& table = ControlOf<headless::HTable>(g, "tabstaffframe", "stafftable");
            ASSERT_TRUE(g.RowEvent("tabstaffframe", "stafftable", table.OnSelectByName("FireBall_lv2"), "goldpay"));
            EXPECT_EQ(g.logic().global().GetGold(), 0);
            if (close) {
                ASSERT_TRUE(g.Click("market", "Close"));
            }
        }
        // The first game has been destroyed by now, so this one knows only what the folder holds.
        // Payment and staff must agree: 0 gold with one staff, or 8000 gold with none.
        testing::HeadlessGame g(o);
        g.Boot();
        EXPECT_EQ(g.logic().global().GetGold(), close ? 0 : 8000);
        EXPECT_EQ(g.host().items().GetItemNum("wand", "FireBall_lv2"), close ? 1 : 0);
    }
}

}  // namespace
}  // namespace ck
