/*
 * Upgrades staffs through the dialog opened from the market's staff page and checks price, stones,
 * chance, counter and display. A press first needs enough stones; otherwise the purchase window
 * opens and nothing is drawn. Then one random number is drawn and the counter rises, and only
 * after that can a missing price or short gold refuse the press. A paid roll starts the forging
 * bar, which greys the buttons until it ends. Tests script the random draw, so each has to know
 * whether its press uses one up.
 */
#include "logic/ui/equipupgrade.h"

#include <gtest/gtest.h>

#include <cmath>

#include "headless/sim/entities.h"
#include "headless/ui/controls.h"
#include "host/property.h"
#include "logic/SaveData.h"
#include "logic/ui/buymaterial.h"
#include "logic/ui/market.h"
#include "logic/ui/tabstaffframe.h"
#include "tests/logic/ui/uikit_fixture.h"
#include "tests/support/record_folder.h"

namespace ck {
namespace {

using testing::ControlOf;
using testing::UiKit;

constexpr const char* kFire = "FireBall_lv1";
constexpr const char* kIce = "IceBlade_lv1";

// A player of level 10 with money, owning the first fire and ice staffs, on the staff tab.
struct Upgrade : UiKit {
    // The properties are loaded first because grades and prices are read from them, and bag and
    // purse are filled before the market opens. Only the ice staff is added; the fire staff is
    // used without being added here.
    Upgrade() {
        host().world().LoadProperty("scripts/property");
        host().world().GetPlayer().SetCurGrade(10);
        gl().setGold(100000);
        gl().setDiamond(100);
        host().items().AddItem("wand", kIce);
        ws().ShowWindow("market", true);
        logic().module<ui::market>().ChooseLable(2);
    }
    ui::tabstaffframe& page() { return logic().module<ui::tabstaffframe>(); }
    ui::equipupgrade& dialog() { return logic().module<ui::equipupgrade>(); }
    PropertyItem& staff(const char* key) { return *host().property().GetPropertyTable("wand", key); }
    double grade(const char* key) { return staff(key).GetCurGrade(); }
    // Finds the row by the staff's key, so no test depends on the order of the table.
    double row(const char* key) { return ControlOf<headless::HTable>(*this, "tabstaffframe", "stafftable").OnSelectByName(key); }
    std::string rowName(const char* key) { return "stafftableitem" + FormatNumber(row(key)); }
    void setGrade(const char* key, double g) {
        // The grade is changed directly in the bag, so the page then has to be told to update its
        // rows.
        host().items().UpgradeItem("wand", key, g);
        page().UpdateStaffValue();
    }
    void stones(double first, double second, const char* element = "fire") {
        host().items().SetItemNum("drug", std::string("item_") + element + "_stone", first);
        // The two kinds of stone differ only by the ending: "item_fire_stone" and
        // "item_fire_stone_2".
        host().items().SetItemNum("drug", std::string("item_") + element + "_stone_2", second);
    }
    double held(const std::string& item) { return host().items().GetItemNum("drug", item); }
    // The row's Upgrade button, as the player opens the dialog.
    bool open(const char* key) { return RowEvent("tabstaffframe", "stafftable", row(key), "diamondpay"); }
    // A press however the buttons look, as a forced one would reach the handler.
    void press(double payType) { call("equipupgrade", payType == 1 ? "OnDia" : "OnGold", {frame("equipupgrade")}); }
    bool usable(const char* c) { return control("equipupgrade", c).usable; }
    // The uniform draw u for which the roll's r = RandFloat(0, 100) / 100 is exactly r, when there is one.
    static double DrawFor(double r) {
        // Multiplying by 100 and dividing again can round to a neighbouring value, so r itself may
        // not survive the trip. The search tries r and the doubles next to it, first upwards, then
        // downwards, up to 64 in each direction.
        for (double dir : {2.0, -1.0}) {
            double u = r;
            for (int i = 0; i < 64; ++i, u = std::nextafter(u, dir))
                if ((u * 100) / 100 == r) return u;
        }
        return r;  // none exact: near enough away from a rate
    }
};

// The roll over (staff, grade, counter, currency, lesson, r, gold) -> (result, grade,
// gold and diamonds spent, first stones left, counter). IceBlade_lv1 from grade 2 costs
// 1000 gold or 1 diamond and 2 stones, at the table's 85 %; FireBall_lv1 from grade 1 costs
// 800 gold, no stones, at its own rate of 1 (the dialog shows 99 %).
TEST(EquipUpgrade, RollTable) {
    // The smallest double above the rate. With 0.85 succeeding and this one failing, the table
    // pins the comparison: a roll equal to the rate still wins.
    const double above = std::nextafter(0.85, 1.0);
    // Result 0 is a failed roll, 1 a success, 2 no price in that currency and 3 too little gold.
    // The counter holds the rolls made before this one, so 0 to 3 are the four sure ones and 4 is
    // the first that meets the rate. A failed roll still costs its gold and stones: 1000 gold, and
    // 5 - 2 = 3 stones left.
    struct Case {
        const char* name;
        const char* key;
        double grade, counter, pay;
        bool lesson;
        double r, gold;
        double result, after, goldSpent, diaSpent, stonesLeft, counterAfter;
    };
    const Case cases[] = {
        {"first roll sure", kIce, 2, 0, 0, false, 0.999, 100000, 1, 3, 1000, 0, 3, 1},
        {"fourth roll sure", kIce, 2, 3, 0, false, 0.999, 100000, 1, 3, 1000, 0, 3, 4},
        {"fifth at the rate", kIce, 2, 4, 0, false, 0.85, 100000, 1, 3, 1000, 0, 3, 5},
        {"just above the rate fails", kIce, 2, 4, 0, false, above, 100000, 0, 2, 1000, 0, 3, 5},
        {"diamonds always", kIce, 2, 4, 1, false, 0.999, 100000, 1, 3, 0, 1, 3, 5},
        {"the lesson makes gold sure", kIce, 2, 4, 0, true, 0.999, 100000, 1, 3, 1000, 0, 3, 5},
        {"the row's own rate", kFire, 1, 4, 0, false, 0.999, 100000, 1, 2, 800, 0, 5, 5},
        {"too little gold", kIce, 2, 0, 0, false, 0.5, 999, 3, 2, 0, 0, 5, 1},
        {"no diamond price", kIce, 0, 4, 1, false, 0.5, 100000, 2, 0, 0, 0, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Upgrade g;
        g.setGrade(c.key, c.grade);
        g.stones(5, 5, c.key == kFire ? "fire" : "ice");
        g.gl().g_UpgradeStaffTimes = c.counter;
        g.gl().setGold(c.gold);
        ASSERT_TRUE(g.open(c.key));
        g.dialog().m_bTeachUpgrade = c.lesson;
        const double u = Upgrade::DrawFor(c.r);
        // Only these two rows sit at the edge of the rate and need the draw to give back r
        // exactly; elsewhere a close value does.
        if (c.r == 0.85 || c.r == above) {
            ASSERT_EQ((u * 100) / 100, c.r);
        }
        g.host().random().script({u});
        if (c.result == 3) g.ws().ShowWindow("nogoldtip", true);  // a short purse closes it too
        g.press(c.pay);
        // Every row uses up its draw, the refused ones included.
        EXPECT_EQ(g.host().random().scriptedLeft(), 0u);
        EXPECT_EQ(g.grade(c.key), c.after);
        EXPECT_EQ(g.gl().GetGold(), c.gold - c.goldSpent);
        EXPECT_EQ(g.gl().GetDiamond(), 100 - c.diaSpent);
        EXPECT_EQ(g.held(std::string("item_") + (c.key == kFire ? "fire" : "ice") + "_stone"), c.stonesLeft);
        // A refusal counts as well: too little gold moves the counter from 0 to 1 with nothing
        // paid.
        EXPECT_EQ(g.gl().g_UpgradeStaffTimes, c.counterAfter);
        // Only a paid roll runs the forging bar; a short purse closes the dialog, and no notice opens.
        const bool paid = c.result == 0 || c.result == 1;
        EXPECT_EQ(ControlOf<headless::HLoadingBar>(g, "equipupgrade", "UpgradeBarCt").loading, paid);
        EXPECT_EQ(g.shown("equipupgrade"), c.result != 3);
        EXPECT_FALSE(g.shown("nogoldtip"));
        EXPECT_EQ(g.usable("Close"), !paid);
        EXPECT_EQ(g.usable("GoldBt"), !paid);
    }
}

// The press refused for 999 gold uses up one of the four sure rolls, so three successes follow,
// from grade 2 to 5. The next is the fifth and fails, as 0.56 is above 0.55.
TEST(EquipUpgrade, FourSureRollsCountARefusedOneThenTheRateHolds) {
    Upgrade g;
    g.setGrade(kIce, 2);
    g.stones(20, 20, "ice");
    g.gl().setGold(999);
    ASSERT_TRUE(g.open(kIce));
    g.host().random().script({0.999});
    g.press(0);
    EXPECT_FALSE(g.shown("equipupgrade"));
    g.gl().setGold(100000);
    ASSERT_TRUE(g.open(kIce));
    for (int i = 0; i < 3; ++i) {
        g.host().random().script({0.999});
        g.press(0);
        // Waits out the forging bar before the next press.
        g.Seconds(3.5);
    }
    EXPECT_EQ(g.grade(kIce), 5);
    // The fifth roll meets the table's 55 % for grade 6.
    g.host().random().script({0.56});
    g.press(0);
    EXPECT_EQ(g.grade(kIce), 5);
    EXPECT_EQ(g.gl().g_UpgradeStaffTimes, 5);
    // The failure text shows after the bar has ended and is gone three seconds later.
    g.Seconds(3.5);
    EXPECT_TRUE(g.control("equipupgrade", "UpFaidText").visible);
    g.Seconds(3);
    EXPECT_FALSE(g.control("equipupgrade", "UpFaidText").visible);
}

// The first fire upgrade costs 500 gold, so 499 greys the gold side and 500 doesn't, while the
// free upgrade opens it even at 0. The ice staff's side stays usable with no gold; there the
// refusal comes on the press.
TEST(EquipUpgrade, GoldSideOfAFireStaffFollowsTheBalanceUnlessFree) {
    struct Case {
        const char* key;
        double gold;
        bool free, usable;
    };
    for (const Case c : {Case{kFire, 499, false, false}, Case{kFire, 500, false, true}, Case{kFire, 0, true, true},
                         Case{kIce, 0, false, true}}) {
        SCOPED_TRACE(std::string(c.key) + " " + FormatNumber(c.gold) + (c.free ? " free" : ""));
        Upgrade g;
        g.gl().setGold(c.gold);
        g.gl().SetOneTimeFree(c.free);
        ASSERT_TRUE(g.open(c.key));
        for (const char* side : {"GoldBt", "GoldValue", "GoldSb"}) EXPECT_EQ(g.usable(side), c.usable) << side;
        EXPECT_FALSE(g.usable("DiaBt"));  // no diamond price for the first upgrade
        EXPECT_EQ(g.text("equipupgrade", "DiaValue"), "--");
    }
    // An ice staff's usable side with too little gold: refused, and the dialog closes.
    Upgrade g;
    g.gl().setGold(10);
    ASSERT_TRUE(g.open(kIce));
    ASSERT_TRUE(g.Click("equipupgrade", "GoldBt"));
    EXPECT_EQ(g.dialog().m_SuccessId, ui::equipupgrade::kNoResult);
    EXPECT_FALSE(g.shown("equipupgrade"));
    EXPECT_EQ(g.gl().GetGold(), 10);
}

// The price is 500 and the purse holds 100: the upgrade succeeds, the gold stays at 100 and the
// free turn is gone.
TEST(EquipUpgrade, OneTimeFreeGoesThroughBelowThePriceAndIsSpent) {
    Upgrade g;
    g.gl().setGold(100);
    g.gl().SetOneTimeFree(true);
    ASSERT_TRUE(g.open(kFire));
    ASSERT_TRUE(g.Click("equipupgrade", "GoldBt"));
    EXPECT_EQ(g.grade(kFire), 1);
    EXPECT_EQ(g.gl().GetGold(), 100);
    EXPECT_FALSE(g.gl().IfOneTimeFree());
}

TEST(EquipUpgrade, ShownRatesAndTheTopGrade) {
    struct Case {
        double grade;
        const char* rate;
    };
    for (const Case c : {Case{1, "99% {bt_success}"}, Case{9, "15% {bt_success}"}, Case{10, "0% {bt_success}"}}) {
        SCOPED_TRACE(c.grade);
        Upgrade g;
        g.setGrade(kFire, c.grade);
        g.stones(20, 20);
        // At grade 10 the row's button is greyed, so the row is selected directly and the page's
        // own handler opens the dialog for all three cases.
        g.page().m_curTabSelectItem = g.row(kFire);
        g.page().HandleUpgradeStaff();
        EXPECT_EQ(g.control("equipupgrade", "GoldRate").shown, c.rate);
        EXPECT_EQ(g.control("equipupgrade", "DiaRate").shown, c.grade < 10 ? "100% {bt_success}" : "0% {bt_success}");
        const bool top = c.grade >= 10;
        EXPECT_EQ(g.control("equipupgrade", "MaxGradeTip").visible, top);
        EXPECT_EQ(g.control("equipupgrade", "AtkUpInfo").visible, !top);
        // One star symbol stands for each grade reached.
        EXPECT_EQ(ControlOf<headless::HItemStars>(g, "equipupgrade", "CurGrade").symbols.size(), top ? 10u : static_cast<size_t>(c.grade));
        EXPECT_FALSE(g.control("equipupgrade", "minBtn").visible);
        if (top) {
            // A press at the top grade draws, counts and pays nothing.
            g.press(0);
            EXPECT_EQ(g.gl().g_UpgradeStaffTimes, 0);
            EXPECT_FALSE(g.usable("GoldBt"));
            // Another staff below its top grade shows its table again.
            g.ws().ShowWindow("equipupgrade", false);
            // The dialog is used again for each staff, so what the top grade hid has to come back
            // for the next one.
            ASSERT_TRUE(g.open(kIce));
            EXPECT_FALSE(g.control("equipupgrade", "MaxGradeTip").visible);
            EXPECT_TRUE(g.control("equipupgrade", "AtkUpInfo").visible);
        }
    }
}

// No draw is scripted: the gold press is the first roll and therefore sure, and diamonds always
// succeed.
TEST(EquipUpgrade, SuccessWritesTheRowAndReportsIt) {
    for (double pay : {0.0, 1.0}) {
        SCOPED_TRACE(pay);
        Upgrade g;
        // The first upgrade has no diamond price, so the diamond case starts at grade 2 and ends
        // at 3.
        if (pay == 1) g.setGrade(kFire, 2);
        g.stones(10, 10);
        ASSERT_TRUE(g.open(kFire));
        g.press(pay);
        const double now = pay == 1 ? 3 : 1;
        EXPECT_EQ(g.text(g.rowName(kFire).c_str(), "StaffName"), std::string(kFire) + "+" + FormatNumber(now));
        // The row has to show the attack value of the new grade, read from the staff's own table.
        EXPECT_EQ(g.text(g.rowName(kFire).c_str(), "atkValue"), FormatNumber(g.staff(kFire).GetUpgradeValue(now)));
        EXPECT_EQ(g.journal().count("analytics", pay == 1 ? "upgrade Fire1_3_cry" : "upgrade Fire1_1_gold"), 1u);
    }
    // The last upgrade greys the row's Upgrade button.
    Upgrade g;
    g.setGrade(kFire, 9);
    g.stones(10, 10);
    ASSERT_TRUE(g.open(kFire));
    g.press(1);
    EXPECT_EQ(g.grade(kFire), 10);
    EXPECT_FALSE(g.control(g.rowName(kFire).c_str(), "diamondpay").usable);
    EXPECT_FALSE(g.usable("GoldBt"));
    EXPECT_FALSE(g.usable("DiaBt"));
}

TEST(EquipUpgrade, DuringTheBarButtonsAreGreyedAndEscapeWaits) {
    Upgrade g;
    ASSERT_TRUE(g.open(kFire));
    ASSERT_TRUE(g.Click("equipupgrade", "GoldBt"));
    for (const char* c : {"GoldBt", "DiaBt", "Close"}) EXPECT_FALSE(g.usable(c)) << c;
    // The key is taken while the bar runs, yet the dialog stays open.
    EXPECT_TRUE(g.PressKey(ui::KEY_ESC));
    EXPECT_TRUE(g.shown("equipupgrade"));
    EXPECT_FALSE(g.Click("equipupgrade", "GoldBt"));
    // The bar ends between 3.2 and 3.4 seconds after the press.
    g.Seconds(3.2);
    EXPECT_FALSE(g.usable("Close"));
    g.Seconds(0.2);
    EXPECT_TRUE(g.usable("Close"));
    EXPECT_TRUE(g.usable("GoldBt"));
    EXPECT_EQ(ControlOf<headless::HItemStars>(g, "equipupgrade", "CurGrade").symbols.size(), 1u);
    EXPECT_EQ(g.sounds("audio/ui_zbsj.ogg"), 1u);
    EXPECT_TRUE(g.PressKey(ui::KEY_ESC));
    EXPECT_FALSE(g.shown("equipupgrade"));
}

TEST(EquipUpgrade, CounterSurvivesASaveAndReload) {
    // Declared first, so the folder outlives both games that use it.
    const testing::RecordFolder folder;
    headless::HeadlessOptions o;
    o.savePath = folder.path();
    {
        // The inner block ends the first game before the second one boots from the same folder, so
        // the counter can only arrive through the saved record.
        testing::HeadlessGame g(o);
        g.Boot();
        g.logic().global().g_UpgradeStaffTimes = 3;
        g.logic().module<SaveData>().Save();
    }
    testing::HeadlessGame g(o);
    g.Boot();
    // Runs some frames after the boot before the counter is read.
    g.Frames(18);
    EXPECT_EQ(g.logic().global().g_UpgradeStaffTimes, 3);
}

TEST(EquipUpgrade, ShortStonesOpenThePurchaseAndRollNothing) {
    struct Case {
        double first, second;
        size_t lines;
        double total;
    };
    // FireBall_lv1 from grade 7 needs 4 stones and 2 of the second.
    for (const Case c : {Case{1, 0, 2, 7}, Case{9, 1, 1, 2}, Case{0, 9, 1, 4}}) {
        SCOPED_TRACE(FormatNumber(c.first) + "," + FormatNumber(c.second));
        Upgrade g;
        g.setGrade(kFire, 7);
        g.stones(c.first, c.second);
        ASSERT_TRUE(g.open(kFire));
        EXPECT_EQ(g.control("equipupgrade", "minBtn").visible, c.first < 4);
        EXPECT_EQ(g.control("equipupgrade", "maxBtn").visible, c.second < 2);
        g.host().random().script({0.5});
        g.press(0);
        // The draw is still waiting and the counter still 0, so the check for stones comes before
        // the roll.
        EXPECT_EQ(g.host().random().scriptedLeft(), 1u);
        EXPECT_EQ(g.gl().g_UpgradeStaffTimes, 0);
        EXPECT_TRUE(g.shown("buymaterial"));
        EXPECT_EQ(ControlOf<headless::HTextTableBox>(g, "buymaterial", "Info").rows.size(), c.lines);
        EXPECT_EQ(g.text("buymaterial", "DiaValue"), FormatNumber(c.total));
        g.host().random().clearScript();
    }
}

TEST(EquipUpgrade, LessonHooksReportOnceEach) {
    Upgrade g;
    EXPECT_EQ(g.call("equipupgrade", "OnTeachUpgrade", {"lp", "wp", 0}).asNumber(), 1);
    // A counter of 10 is well past the four sure rolls, so those can't be the reason for the
    // success.
    g.gl().g_UpgradeStaffTimes = 10;
    ASSERT_TRUE(g.open(kFire));
    g.host().random().script({0.999});
    ASSERT_TRUE(g.Click("equipupgrade", "GoldBt"));
    EXPECT_EQ(g.grade(kFire), 1);  // the lesson's roll is sure
    EXPECT_EQ(g.journal().count("route", "playerteach_ui.HandleClickEvent(lp,wp,5)"), 1u);
    // This hook is called while the bar is still running; "Close" stays grey until the bar ends,
    // and only then does the bubble appear.
    EXPECT_EQ(g.call("equipupgrade", "OnTeachUpgradeBarOver", {"lp", "wp", 0}).asNumber(), 1);
    EXPECT_FALSE(g.usable("Close"));
    g.Seconds(3.5);
    // Only "Close" is left, and the bubble points at it.
    EXPECT_TRUE(g.usable("Close"));
    EXPECT_FALSE(g.usable("GoldBt"));
    EXPECT_FALSE(g.usable("DiaBt"));
    EXPECT_EQ(g.journal().count("route", "playerteach_ui.OnShowTalkPanel(equipupgrade,CloseTeach,2)"), 1u);
    ASSERT_TRUE(g.Click("equipupgrade", "Close"));
    EXPECT_EQ(g.journal().count("route", "playerteach_ui.HandleClickEvent(lp,wp,6)"), 1u);
    g.call("playerteach_ui", "EndStoreTeach", {"lp", "wp", 0});  // the lesson step the report led to is over
    ASSERT_TRUE(g.open(kFire));
    g.call("playerteach_ui", "EndStoreTeach", {"lp", "wp", 0});  // the ice step that upgrade began
    ASSERT_TRUE(g.Click("equipupgrade", "Close"));
    // The second upgrade dialog closes outside the lesson, so the report for step 6 isn't sent
    // again.
    EXPECT_EQ(g.journal().count("route", "playerteach_ui.HandleClickEvent(lp,wp,6)"), 1u);
}

}  // namespace
}  // namespace ck
