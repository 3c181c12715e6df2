/*
 * Tests the quick-use potion drawer of the battle HUD, mostly by tapping rows and reading back the
 * stock, the row's text, its cooldown cover and the use code journaled for the host. The lesson
 * tests arm the drawer for one potion and check that using it reports or ends the lesson. The
 * battle fixture can take a function that alters the catalogue, and a row must be in the open
 * drawer before it is tapped.
 */
#include "logic/ui/itemlist.h"

#include <gtest/gtest.h>

#include "host/entity_manager.h"
#include "host/level.h"
#include "logic/ui/noitemtip.h"
#include "logic/ui/playerteach_ui.h"
#include "tests/logic/ui/battle_hud.h"
#include "tests/logic/ui/uikit_fixture.h"

namespace ck {
namespace {

using testing::BattleHud;
using testing::ControlOf;
using testing::UiKit;

// The health potion made a quick-use row, as a catalogue may have it.
void HealthPotionInTheDrawer(scripts::property& p) {
    // Entries are taken by reference, since a copy would leave the catalogue unchanged. Both flags
    // are set, so drug1 is shown and also allowed for quick use.
    for (auto& d : p.drug)
        if (d.key == "drug1") d.record.bIsShow = d.record.bShortCutUse = true;
}

TEST(PotionDrawer, TheShippedCatalogueGivesFourRowsInItsOrder) {
    BattleHud g;
    g.openDrawer();
    auto& table = ControlOf<headless::HTable>(g, "itemlist", "Item");
    std::vector<std::string> rows;
    // The counter is a double because the table counts and indexes its rows in doubles.
    for (double i = 0; i < table.GetItemNum(); ++i) rows.push_back(table.GetItemDataName(i));
    EXPECT_EQ(rows, (std::vector<std::string>{"bullet1", "addspeed", "rdcpoison", "nodamage"}));
    EXPECT_TRUE(g.logic().module<ui::uiglobal>().g_bShowItemList);
    EXPECT_EQ(g.control("druglistFrm0", "DrugSym").image, "drug_sandGlass_sym");
}

TEST(PotionDrawer, ATapUsesOnePotion) {
    struct Case {
        const char* name;
        const char* potion;
        double held;
        bool hurt;  // the player below full health
        double left;
        // The value -1 marks the case in which nothing is reported; the checks below branch on it.
        double code;  // reported to the host; -1 none
        bool paused;
    } cases[] = {
        {"speed", "addspeed", 2, false, 1, ui::ItemUseCode::addspeed, false},
        {"sand glass", "bullet1", 2, false, 1, ui::ItemUseCode::bullet1, false},
        {"none held", "rdcpoison", 0, false, 0, -1, true},
        {"health at full", "drug1", 2, false, 2, ui::ItemUseCode::drug1, false},
        {"health below full", "drug1", 2, true, 1, ui::ItemUseCode::drug1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattleHud g(HealthPotionInTheDrawer);
        Player& player = g.host().world().GetPlayer();
        if (c.hurt) player.SetCurHP(player.GetMaxHP() - 100);
        g.hold(c.potion, c.held);
        // Called before the tap because the hurt case later reads the revive window's count and
        // expects the window to be hidden.
        g.ws_show_revive();
        g.openDrawer();
        ASSERT_TRUE(g.use(c.potion));
        EXPECT_EQ(g.held(c.potion), c.left);
        // Tapping a potion with none held pauses the battle and brings up the tip for it; the
        // other cases leave the battle running.
        EXPECT_EQ(g.host().level().IsPause(), c.paused);
        EXPECT_EQ(g.text(("druglistFrm" + FormatNumber(g.rowOf(c.potion))).c_str(), "DrugNum"), "x" + FormatNumber(c.left));
        if (c.code < 0) {
            EXPECT_EQ(g.journal().total("itemuse"), 0);
            EXPECT_TRUE(g.shown("noitemtip"));
            EXPECT_EQ(g.logic().module<ui::noitemtip>().m_itemName, c.potion);
            EXPECT_EQ(g.cover(c.potion), "");
        } else {
            // This also holds for the health potion at full health: the use is reported and the
            // cover runs, though the stock stays at 2.
            EXPECT_EQ(g.uses(c.code), 1u);
            EXPECT_NE(g.cover(c.potion), "");
            EXPECT_FALSE(g.shown("noitemtip"));
        }
        if (c.hurt) {
            EXPECT_EQ(player.GetCurHP(), player.GetMaxHP());
            EXPECT_EQ(g.text("revive", "Count"), "x1");
            EXPECT_FALSE(g.shown("revive"));
        }
    }
}

TEST(PotionDrawer, ACoverStopsASecondTapUntilItEndsOrTheDrawerCloses) {
    BattleHud g;
    g.hold("addspeed", 3);
    g.openDrawer();
    ASSERT_TRUE(g.use("addspeed"));
    // The tap is still accepted by the row; the running cover just keeps it from spending a
    // potion.
    ASSERT_TRUE(g.use("addspeed"));
    EXPECT_EQ(g.held("addspeed"), 2);  // the cover was running
    ASSERT_TRUE(g.Click("fight", "ItemShow"));  // closed: the cover ends
    EXPECT_FALSE(g.logic().module<ui::uiglobal>().g_bShowItemList);
    g.openDrawer();
    EXPECT_EQ(g.cover("addspeed"), "");
    ASSERT_TRUE(g.use("addspeed"));
    EXPECT_EQ(g.held("addspeed"), 1);
    // Half a second beyond the cover's length, so that the check does not fall on its very end.
    g.Seconds(18.5);  // the record's 18 s
    EXPECT_EQ(g.cover("addspeed"), "");
}

TEST(PotionDrawer, TheTutorialTakesOneTapAndHearsItsPotionOnce) {
    BattleHud g;
    g.hold("addspeed", 3);
    g.openDrawer();
    g.logic().module<ui::itemlist>().EnableResponSelect(false);
    ASSERT_TRUE(g.use("addspeed"));
    EXPECT_EQ(g.held("addspeed"), 3);  // ignored
    // Arming the lesson lets its potion through although selection was switched off above.
    g.call_teach(ui::TeachItemNameIndex::ITEM_DRUG_SPEED);
    ASSERT_TRUE(g.use("addspeed"));
    EXPECT_EQ(g.held("addspeed"), 2);
    const std::string report = "playerteach_ui.HandleClickEvent(lp,wp,15)";
    EXPECT_EQ(g.journal().count("route", report), 1u);
    ASSERT_TRUE(g.Click("fight", "ItemShow"));
    g.openDrawer();
    // The drawer was closed and opened in between, which ends the cover, so a running cover cannot
    // be what stops a second report.
    ASSERT_TRUE(g.use("addspeed"));
    EXPECT_EQ(g.journal().count("route", report), 1u);  // one-shot
    EXPECT_EQ(g.logic().module<ui::itemlist>().m_teachNameIndex, ui::itemlist::kNoTeach);
}

// The cure lesson as the player's callback starts it: paused, the potion given, the
// drawer armed; using it ends the lesson.
TEST(PotionDrawer, UsingTheTaughtCurePotionEndsItsLesson) {
    BattleHud g;
    // Starts from none held: the lesson itself supplies the potion, so the stock is back at 0
    // after one use.
    g.hold("rdcpoison", 0);
    g.openDrawer();
    g.host().level().Pause();
    std::vector<Value> args{Value("lp"), Value("wp"), Value(ui::TeachItemNameIndex::ITEM_DRUG_CURE)};
    g.logic().CallTable("playerteach_ui", "DrugTeach", args);
    g.host().windows().ShowWindow("prompt", true);  // as the closed drawer's lesson shows it
    ASSERT_TRUE(g.use("rdcpoison"));
    EXPECT_EQ(g.held("rdcpoison"), 0);
    EXPECT_EQ(g.uses(ui::ItemUseCode::rdcpoison), 1u);
    EXPECT_FALSE(g.host().level().IsPause());
    EXPECT_FALSE(g.shown("prompt"));
}

TEST(PotionDrawer, EveryRowAndTheCrystalHealsShowTheirCounts) {
    UiKit g;
    auto& table = ControlOf<headless::HTable>(g, "itemlist", "Item");
    // "drug2" is none of the starting bag's.
    for (const char* key : {"addspeed", "drug2"}) table.AddItem("druglistFrm", "drug", key, 0);
    // The item is added before its number is set, and drug2 is left out so that its row must fall
    // back to x0.
    g.host().items().AddItem("drug", "addspeed");
    g.host().items().SetItemNum("drug", "addspeed", 3);
    g.host().items().AddItem("drug", "crystal1");
    g.host().items().SetItemNum("drug", "crystal1", 2);
    g.call("itemlist", "UpdateDrugNum", {});
    EXPECT_EQ(g.text("druglistFrm0", "DrugNum"), "x3");
    EXPECT_EQ(g.text("druglistFrm1", "DrugNum"), "x0");
    // The crystal count is shown in a window of its own, not in a drawer row, yet the same call
    // refreshes it.
    EXPECT_EQ(g.text("crystaladd", "Count"), "x2");
}

}  // namespace
}  // namespace ck
