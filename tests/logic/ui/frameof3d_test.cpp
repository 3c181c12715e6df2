/*
 * Drives the item detail panel through a headless window kit and checks what a player would see on
 * it. A fixture opens the market on its staff tab with money in hand; a test then reaches the
 * panel through a row's lens, or by setting its label and event type by hand. The panel reuses a
 * few controls for staffs, potions, pets and traps, so much of the checking is about which
 * buttons, texts and rows survive a change of item. Each test, and each looped case, works on a
 * new fixture, so purchases and equipped staffs do not carry over.
 */
#include "logic/ui/frameof3d.h"

#include <gtest/gtest.h>

#include "headless/managers/pet_manager.h"
#include "headless/ui/controls.h"
#include "host/property.h"
#include "logic/ui/drugtableitem.h"
#include "logic/ui/equipupgrade.h"
#include "logic/ui/market.h"
#include "logic/ui/playerteach_ui.h"
#include "logic/ui/tabdrugframe.h"
#include "logic/ui/tabpetframe.h"
#include "logic/ui/tabstaffframe.h"
#include "logic/ui/tabtrapframe.h"
#include "tests/logic/ui/uikit_fixture.h"

namespace ck {
namespace {

using testing::ControlOf;
using testing::UiKit;

constexpr const char* kFire = "FireBall_lv1";

// A player with money on the market's staff tab.
struct Panel : UiKit {
    Panel() {
        // The catalogue, the player's grade and the money are set before the market is shown, so
        // its tabs are first filled with them in place.
        host().world().LoadProperty("scripts/property");
        host().world().GetPlayer().SetCurGrade(10);
        gl().setGold(100000);
        gl().setDiamond(100);
        ws().ShowWindow("market", true);
        logic().module<ui::market>().ChooseLable(2);
    }
    ui::frameof3d& panel() { return logic().module<ui::frameof3d>(); }
    // Returns the row's index as a double, the type that RowEvent takes and that FormatNumber
    // turns into a row window's name.
    double row(const char* key) { return ControlOf<headless::HTable>(*this, "tabstaffframe", "stafftable").OnSelectByName(key); }
    bool detail(const char* key) { return RowEvent("tabstaffframe", "stafftable", row(key), "HandLens"); }
    bool usable(const char* c) { return control("frameof3d", c).usable; }
    size_t rows(const char* box) { return ControlOf<headless::HTextTableBox>(*this, "frameof3d", box).rows.size(); }
    // A cast to a reference throws std::bad_cast if the window is of another type, so a wrong
    // window fails the test at once.
    headless::H3dView& view() { return dynamic_cast<headless::H3dView&>(ws().window("frameof3d")); }
    // From its row's lens on the potion tab, as a player opens it.
    void openPotion(const char* key) {
        // The market's potion tab is chosen first because the row lookup needs that table filled.
        // A failed ASSERT returns from this helper alone; the calling test runs on.
        logic().module<ui::market>().ChooseLable(3);
        auto& table = ControlOf<headless::HTable>(*this, "tabdrugframe", "drugtable");
        ASSERT_TRUE(RowEvent("tabdrugframe", "drugtable", table.OnSelectByName(key), "HandLens"));
    }
    size_t prints(const std::string& text) { return journal().count("print", text); }
};

TEST(Frameof3d, StaffButtonRule) {
    struct Case {
        const char* name;
        const char* key;
        bool held, equipped;
        double grade;
        bool equip, upgrade;
    };
    // Equip is usable for a staff that is held and not yet equipped; upgrade for one that is held
    // and below grade 5. Grade 4 is the last that may still be upgraded, so the second case keeps
    // its upgrade while its equip is greyed.
    const Case cases[] = {
        {"held, not equipped", "IceBlade_lv1", true, false, 0, true, true},
        {"held and equipped", "IceBlade_lv1", true, true, 4, false, true},
        {"held at grade 5", "IceBlade_lv1", true, false, 5, true, false},
        {"not held", "IceBlade_lv2", false, false, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Panel g;
        if (c.held) g.host().items().AddItem("wand", c.key);
        if (c.equipped) g.host().items().SetPlayerOwnStaff(c.key, 1);
        g.host().items().UpgradeItem("wand", c.key, c.grade);
        ASSERT_TRUE(g.detail(c.key));
        // The two pay buttons are reused: for a staff GoldBt equips and DiaBt opens the upgrade,
        // while for a potion they pay in gold and in diamonds.
        EXPECT_EQ(g.usable("GoldBt"), c.equip);
        EXPECT_EQ(g.usable("DiaBt"), c.upgrade);
        EXPECT_EQ(g.control("frameof3d", "GoldBt").image, "StaffEquip_Bt_UP");
        // A staff has no price or quantity here, so the controls a potion uses for them must be
        // hidden.
        EXPECT_FALSE(g.control("frameof3d", "GoldValue").visible);
        EXPECT_FALSE(g.control("frameof3d", "DrugTabCtrl").visible);
    }
    // The staff's tags, its model turning by itself at distance 18.
    Panel g;
    ASSERT_TRUE(g.detail(kFire));
    EXPECT_EQ(ControlOf<headless::HTextTableBox>(g, "frameof3d", "ItemTag").describe(), "CurLv | Lv0; MaxLv | Lv5");
    EXPECT_NE(g.Screen().find("model scene/effects/characters/wand_fire_1.fxp, distance 18, turn 0 0, turning"),
              std::string::npos);
    // Equipping from the panel greys its equip button at once.
    g.host().items().SetPlayerOwnStaff("", 0);
    // Slot 0 was changed while the panel was open, so its buttons are refreshed by hand here. The
    // click below gets no such help and must grey the button itself.
    g.panel().UpdateEquipStaffState();
    ASSERT_TRUE(g.usable("GoldBt"));
    ASSERT_TRUE(g.Click("frameof3d", "GoldBt"));
    EXPECT_EQ(g.host().items().GetPlayerOwnStaff(0), kFire);
    EXPECT_FALSE(g.usable("GoldBt"));
}

TEST(Frameof3d, ASecondUpgradeFromThePanelStillGreysItsUpgradeAtGradeFive) {
    Panel g;
    // Grade 3 leaves two steps to the cap: the first round ends at 4 with the upgrade still
    // usable, the second at 5 with it greyed.
    g.host().items().UpgradeItem("wand", kFire, 3);
    g.host().items().SetItemNum("drug", "item_fire_stone", 10);
    ASSERT_TRUE(g.detail(kFire));
    for (double expected : {4.0, 5.0}) {
        ASSERT_TRUE(g.Click("frameof3d", "DiaBt"));
        ASSERT_TRUE(g.shown("equipupgrade"));
        ASSERT_TRUE(g.Click("equipupgrade", "GoldBt"));
        EXPECT_EQ(g.host().property().GetPropertyTable("wand", kFire)->GetCurGrade(), expected);
        // Checked while the dialog is still open, so the panel beneath must follow the upgrade
        // itself and not wait for Close.
        EXPECT_EQ(g.usable("DiaBt"), expected < 5);
        g.Seconds(3.5);
        ASSERT_TRUE(g.Click("equipupgrade", "Close"));
        // The flag is down after each close, yet the second round must still update the panel's
        // button, so nothing may count on it lasting from the first round.
        EXPECT_FALSE(g.logic().module<ui::equipupgrade>().m_bUpdate3dButtonState);
    }
    // The dialog's refill of the ability rows reached the panel.
    EXPECT_EQ(dynamic_cast<headless::HTextTable&>(*ControlOf<headless::HTextTableBox>(g, "frameof3d", "AbilityInfo").rows.at(0))
                  .cells.at(1),
              FormatNumber(g.host().property().GetPropertyTable("wand", kFire)->GetUpgradeValue(5)));
}

TEST(Frameof3d, APotionAfterAStaffShowsNoTagsNoRowsAndOpensAtOne) {
    Panel g;
    // The staff is opened first to fill the tag and ability rows, which the potion must then not
    // show.
    ASSERT_TRUE(g.detail(kFire));
    ASSERT_TRUE(g.Click("frameof3d", "Close"));
    g.openPotion("addspeed");
    ASSERT_TRUE(g.shown("frameof3d"));
    EXPECT_EQ(g.rows("ItemTag"), 0u);
    EXPECT_EQ(g.rows("AbilityInfo"), 0u);
    auto& tabs = ControlOf<headless::HTabControl>(g, "frameof3d", "DrugTabCtrl");
    EXPECT_EQ(tabs.current, 0);
    EXPECT_EQ(g.text("frameof3d", "GoldValue"), "1000");
    EXPECT_EQ(g.text("frameof3d", "Count"), "x1");  // from the first bag
    // The line break straight after the angles matters: a model that turns by itself prints ",
    // turning" there, as the staff does, so this also proves that the potion stands still.
    EXPECT_NE(g.Screen().find("distance 9, turn 0 0\n"), std::string::npos);
    // The panel's label reaches the tab before its pay handler runs.
    ASSERT_TRUE(g.TapRow("frameof3d", "DrugTabCtrl", 1));
    // Twelve at 1000 each would be 12000; the x12 tab takes a tenth off, which gives 10800.
    EXPECT_EQ(g.text("frameof3d", "GoldValue"), "10800");
    const double gold = g.gl().GetGold();
    ASSERT_TRUE(g.Click("frameof3d", "GoldBt"));
    // Gold is compared with the amount read just before the click, so the check does not depend on
    // the starting sum. The count goes from 1 to 1 + 12 = 13.
    EXPECT_EQ(g.gl().GetGold(), gold - 10800);
    EXPECT_EQ(g.text("frameof3d", "Count"), "x13");
    // The row keeps the batch the panel bought.
    const double row = ControlOf<headless::HTable>(g, "tabdrugframe", "drugtable").OnSelectByName("addspeed");
    // Row windows are named by a prefix and the row's index, so row 0 is "drugtableitem0".
    const std::string rowWindow = "drugtableitem" + FormatNumber(row);
    EXPECT_EQ(ControlOf<headless::HTabControl>(g, rowWindow.c_str(), "DrugTab").current, 1);
    EXPECT_EQ(g.text(rowWindow.c_str(), "DrugNum"), "x13");
}

TEST(Frameof3d, PotionsFromTheRealRows) {
    Panel g;
    // Set before the potion tab is chosen, so that the tab lists the row when it is filled.
    g.host().property().GetPropertyTable("drug", "nobuff")->SetShow(true);  // listed, not for sale
    g.logic().module<ui::market>().ChooseLable(3);
    auto& table = ControlOf<headless::HTable>(g, "tabdrugframe", "drugtable");
    // The index is looked up at each call, as openPotion chooses the tab again between uses.
    auto rowOf = [&](const char* key) { return "drugtableitem" + FormatNumber(table.OnSelectByName(key)); };
    // A row on x12 opens the panel on x1; x50 from the panel is charged and kept by the row.
    g.host().items().SetItemNum("drug", "addspeed", 0);
    ASSERT_TRUE(g.TapRow(rowOf("addspeed"), "DrugTab", 1));
    g.openPotion("addspeed");
    // The row's quantity is not carried into the panel, but a purchase in the panel is carried
    // back to the row, as the check after paying shows.
    EXPECT_EQ(ControlOf<headless::HTabControl>(g, "frameof3d", "DrugTabCtrl").current, 0);
    EXPECT_EQ(g.text("frameof3d", "GoldValue"), "1000");
    ASSERT_TRUE(g.TapRow("frameof3d", "DrugTabCtrl", 2));
    const double gold = g.gl().GetGold();
    ASSERT_TRUE(g.Click("frameof3d", "GoldBt"));
    // Fifty at 1000 each would be 50000; the x50 tab takes a fifth off, which gives 40000.
    EXPECT_EQ(g.gl().GetGold(), gold - 40000);
    EXPECT_EQ(g.host().items().GetItemNum("drug", "addspeed"), 50);
    EXPECT_EQ(ControlOf<headless::HTabControl>(g, rowOf("addspeed"), "DrugTab").current, 2);
    ASSERT_TRUE(g.Click("frameof3d", "Close"));
    // Sold once, not held: prices and buttons, no labels or count; bought: the sketch at once.
    g.host().items().SetItemNum("drug", "item_greedy", 0);
    g.openPotion("item_greedy");
    EXPECT_TRUE(g.control("frameof3d", "DiaBt").visible);
    EXPECT_TRUE(g.control("frameof3d", "DiaValue").visible);
    EXPECT_FALSE(g.control("frameof3d", "DrugTabCtrl").visible);
    EXPECT_FALSE(g.control("frameof3d", "Count").visible);
    // Paying must switch the open panel from buttons to sketch and also update the row behind it,
    // with neither of them opened again.
    ASSERT_TRUE(g.Click("frameof3d", "DiaBt"));
    EXPECT_TRUE(g.control("frameof3d", "Sketch").visible);
    EXPECT_FALSE(g.control("frameof3d", "DiaBt").visible);
    EXPECT_TRUE(g.control(rowOf("item_greedy").c_str(), "Sketch").visible);
    ASSERT_TRUE(g.Click("frameof3d", "Close"));
    g.openPotion("nobuff");
    // A potion that is listed but not for sale has its pay buttons hidden, not greyed.
    EXPECT_FALSE(g.control("frameof3d", "GoldBt").visible);
    EXPECT_FALSE(g.control("frameof3d", "DiaBt").visible);
}

TEST(Frameof3d, HotItemsFromTheHotPage) {
    Panel g;
    g.ws().ShowWindow("tabhotframe", true);
    auto& table = ControlOf<headless::HTable>(g, "tabhotframe", "hottable");
    ASSERT_EQ(table.GetItemNum(), 3);
    const double row = table.OnSelectByName("crystal1");
    // Emptied first, so that the count after buying is exactly the batch of 12.
    g.host().items().SetItemNum("drug", "crystal1", 0);
    ASSERT_TRUE(g.RowEvent("tabhotframe", "hottable", row, "HandLens"));
    ASSERT_TRUE(g.shown("frameof3d"));
    // The text key is built from the item's name key, "drug2", which differs from its item key,
    // "crystal1".
    EXPECT_EQ(g.text("frameof3d", "ItemInfo"), "drug2info");  // the name key and "info"
    ASSERT_TRUE(g.TapRow("frameof3d", "DrugTabCtrl", 1));
    const double gold = g.gl().GetGold();
    ASSERT_TRUE(g.Click("frameof3d", "GoldBt"));
    EXPECT_EQ(g.gl().GetGold(), gold - 21600);
    EXPECT_EQ(g.host().items().GetItemNum("drug", "crystal1"), 12);
    // The hot page's rows use the same "drugtableitem" windows as the potion tab.
    EXPECT_EQ(g.text(("drugtableitem" + FormatNumber(row)).c_str(), "DrugNum"), "x12");
    // One purchase gives one analytics entry, however many potions the batch holds.
    EXPECT_EQ(g.journal().count("analytics", "perchase pot_crystal"), 1u);
}

TEST(Frameof3d, BatchPrices) {
    struct Case {
        const char* potion;
        double tab;
        const char* gold;
        const char* dia;
    };
    // bullet1 is sold for diamonds only: its gold shows 0 on every tab, its button greyed.
    const Case cases[] = {{"bullet1", 0, "0", "2"},  {"bullet1", 1, "0", "21"}, {"bullet1", 2, "0", "80"},
                          {"addspeed", 1, "10800", "10"}, {"addspeed", 2, "40000", "40"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.potion) + " " + FormatNumber(c.tab));
        Panel g;
        g.openPotion(c.potion);
        // Tab 0 is left untapped, so those cases also check the prices the panel opens with.
        if (c.tab != 0) {
            ASSERT_TRUE(g.TapRow("frameof3d", "DrugTabCtrl", c.tab));
        }
        EXPECT_EQ(g.text("frameof3d", "GoldValue"), c.gold);
        EXPECT_EQ(g.text("frameof3d", "DiaValue"), c.dia);
        EXPECT_EQ(g.usable("GoldBt"), std::string(c.potion) != "bullet1");
        EXPECT_TRUE(g.usable("DiaBt"));
    }
}

TEST(Frameof3d, OnceOnlyPotionHeldShowsTheSketch) {
    for (double held : {0.0, 1.0}) {
        SCOPED_TRACE(held);
        Panel g;
        g.host().items().SetItemNum("drug", "item_greedy", held);
        g.openPotion("item_greedy");
        // The sketch and the pay controls exclude each other: holding one potion swaps them, while
        // the quantity tabs and the count stay hidden either way.
        EXPECT_EQ(g.control("frameof3d", "Sketch").visible, held > 0);
        EXPECT_EQ(g.control("frameof3d", "GoldBt").visible, held == 0);
        EXPECT_EQ(g.control("frameof3d", "DiaValue").visible, held == 0);
        EXPECT_FALSE(g.control("frameof3d", "DrugTabCtrl").visible);
        EXPECT_FALSE(g.control("frameof3d", "Count").visible);
    }
}

TEST(Frameof3d, PetBoostersAndDragRotation) {
    Panel g;
    g.host().items().AddItem("pet", "pet1");
    auto& pets = g.logic().module<ui::tabpetframe>();
    // The panel takes its pet from the pet tab's current name, so that is set before the panel
    // opens.
    pets.m_szCurName = "pet1";
    auto& panel = g.panel();
    // The panel's labels are numbered apart from the market's: 3 goes with a pet here, while
    // ChooseLable(3) opens the potion tab.
    panel.SetCurLable(3);
    panel.SetCurEventType(ui::EventType::PET_FEED);
    g.ws().DoModule("frameof3d");
    EXPECT_TRUE(g.control("frameof3d", "LpBar").visible);
    EXPECT_EQ(g.text("frameof3d", "PetGrade"), "Lv1");
    // None held: a debug line, and neither the pet nor the count changes.
    g.host().items().SetItemNum("drug", "item_exp_2", 0);
    ASSERT_TRUE(g.Click("frameof3d", "Exp2"));
    EXPECT_EQ(g.prints("the item Num of item_exp_2 is not enough"), 1u);
    Pet* pet = g.host().pets().GetPetTable("pet1");
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(pet->GetExpType(), 1);
    // One held: the booster runs, the count goes, and the lesson hears of it once.
    g.host().items().SetItemNum("drug", "item_exp_2", 1);
    // Arms the lesson's report before the click that sends it; "lp" and "wp" come back in the
    // report's arguments.
    g.call("frameof3d", "OnExp2", {"lp", "wp", 0});
    ASSERT_TRUE(g.Click("frameof3d", "Exp2"));
    EXPECT_EQ(pet->GetExpType(), 2);
    EXPECT_EQ(dynamic_cast<headless::HPet*>(pet)->expSeconds, 1800);
    EXPECT_EQ(g.host().items().GetItemNum("drug", "item_exp_2"), 0);
    EXPECT_EQ(g.text("frameof3d", "Exp2Num"), "x0");
    EXPECT_EQ(g.control("frameof3d", "ExpIcon").image, "Exp2UpIcon");
    EXPECT_EQ(g.journal().count("route", "playerteach_ui.HandleClickEvent(lp,wp,46)"), 1u);
    // Dragging turns a pet, and nothing else.
    ASSERT_TRUE(g.Drag("frameof3d", "RotBt", 10, 0));
    // Ten units of drag turn the model by 0.15, or 0.015 a unit.
    EXPECT_DOUBLE_EQ(g.view().rotY, 0.15);
    panel.SetCurLable(4);
    // The opposite drag would bring the angle back to 0 if it still counted, so an unchanged 0.15
    // shows that it was ignored.
    ASSERT_TRUE(g.Drag("frameof3d", "RotBt", -10, 0));
    EXPECT_DOUBLE_EQ(g.view().rotY, 0.15);
    // A pet not held: no pet area, x0 boosters and two greyed feed buttons.
    pets.m_szCurName = "pet3";
    // Setting the event type again refreshes the open panel, so the new pet name has to be in
    // place first.
    panel.SetCurEventType(ui::EventType::PET_FEED);
    EXPECT_FALSE(g.control("frameof3d", "LpBar").visible);
    EXPECT_EQ(g.text("frameof3d", "Exp4Num"), "x0");
    EXPECT_FALSE(g.usable("GoldBt"));
    EXPECT_FALSE(g.usable("DiaBt"));
}

TEST(Frameof3d, TrapModeShowsOnlyAUsableUpgrade) {
    Panel g;
    ASSERT_TRUE(g.detail("IceBlade_lv2"));  // not held: both greyed
    ASSERT_FALSE(g.usable("DiaBt"));
    g.panel().SetCurEventType(ui::EventType::TRAP_TRAP_UPGRADE);
    EXPECT_FALSE(g.control("frameof3d", "GoldBt").visible);
    // The greyed state left by the staff must not stick: trap mode has to make the upgrade usable
    // again.
    EXPECT_TRUE(g.usable("DiaBt"));
    EXPECT_EQ(g.control("frameof3d", "DiaBt").image, "TrapUpGrade_Bt_UP");
    // The upgrade acts on the trap tab's current name, so it is set before the click.
    g.logic().module<ui::tabtrapframe>().m_szCurName = "trap1";
    ASSERT_TRUE(g.Click("frameof3d", "DiaBt"));
    EXPECT_TRUE(g.shown("trapupgrade"));
}

TEST(Frameof3d, ExitHookReportsOnceAndTheMarketsHideNothing) {
    Panel g;
    ASSERT_TRUE(g.detail(kFire));
    // Arms a one-time report for the panel's exit.
    EXPECT_EQ(g.call("frameof3d", "OnExit3dPanel", {"lp", "wp", 0}).asNumber(), 1);
    const std::string report = "playerteach_ui.HandleClickEvent(lp,wp,14)";
    g.ws().ShowWindow("market", false);
    g.ws().ShowWindow("market", true);  // the market's show hides the panel
    EXPECT_FALSE(g.shown("frameof3d"));
    EXPECT_EQ(g.journal().count("route", report), 0u);
    // Being hidden by the market neither sends the report nor uses it up; it stays armed for the
    // next real Close.
    EXPECT_TRUE(g.panel().m_bTeachExit);
    g.logic().module<ui::market>().ChooseLable(2);
    ASSERT_TRUE(g.detail(kFire));
    ASSERT_TRUE(g.Click("frameof3d", "Close"));
    EXPECT_EQ(g.rows("AbilityInfo"), 0u);
    // The report's exit step locked the staff rows; free them to open the panel again.
    g.call("playerteach_ui", "OnEnableTableItem", {"tabstaffframe", "stafftable", ui::TableIndex::TABLE_INDEX_NONE});
    ASSERT_TRUE(g.detail(kFire));
    ASSERT_TRUE(g.Click("frameof3d", "Close"));
    // The second opening and closing adds no report, because the first Close used it up.
    EXPECT_EQ(g.journal().count("route", report), 1u);
}

TEST(Frameof3d, EscapeClosesOnlyWhileCloseIsUsable) {
    Panel g;
    ASSERT_TRUE(g.detail(kFire));
    // The argument reads the other way round from the name: false greys the button and true makes
    // it usable, as the two halves of this test show.
    ControlOf<headless::HButton>(g, "frameof3d", "Close").SetDisable(false);  // as a lesson greys it
    // The key counts as taken even when it closes nothing, so it does not pass on to the market
    // beneath.
    EXPECT_TRUE(g.PressKey(ui::KEY_ESC));
    EXPECT_TRUE(g.shown("frameof3d"));
    EXPECT_TRUE(g.shown("market"));
    EXPECT_TRUE(g.PressKey(13));  // any other key is taken and does nothing
    EXPECT_TRUE(g.shown("frameof3d"));
    ControlOf<headless::HButton>(g, "frameof3d", "Close").SetDisable(true);
    const size_t closes = g.sounds("audio/ui_guanbicd.ogg");
    EXPECT_TRUE(g.PressKey(ui::KEY_ESC));
    EXPECT_FALSE(g.shown("frameof3d"));
    EXPECT_TRUE(g.shown("market"));
    EXPECT_EQ(g.sounds("audio/ui_guanbicd.ogg"), closes + 1);
    // Closing by key must empty the ability rows just as the Close button does.
    EXPECT_EQ(g.rows("AbilityInfo"), 0u);
}

TEST(DrugTableItem, PassesTheQuantityOnlyOnThePotionTab) {
    for (double tab : {2.0, 3.0}) {
        SCOPED_TRACE(tab);
        Panel g;
        g.logic().module<ui::market>().ChooseLable(3);  // the rows are built
        g.logic().module<ui::market>().ChooseLable(tab);
        // The second argument is the quantity tab, here x50. With the staff tab current the row
        // must keep its single price.
        g.call("drugtableitem", "OnClickLable", {Value(), 2});
        // Row 0 is the crystal potion, 2000 gold: x50 costs 80000.
        EXPECT_EQ(g.text("drugtableitem0", "GoldValue"), tab == 3 ? "80000" : "2000");
    }
}

}  // namespace
}  // namespace ck
