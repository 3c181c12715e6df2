/*
 * Opens the market as its various callers do and checks what the close gives back, and covers its
 * tabs, sounds, saves, lessons and talent reset. Callers set flags on the market, such as
 * SetShowFight(), and the close uses them to restore screens and then puts them back to their
 * defaults. Lessons are marked by number before the opening; they lock Close until HanleExitMarket
 * is called, and the close then reports "msg_storeclosed". Most checks read window state, or the
 * journal through the Market fixture.
 */
#include "logic/ui/market.h"

#include <gtest/gtest.h>

#include <functional>

#include "headless/ui/controls.h"
#include "logic/SaveData.h"
#include "logic/ui/nomoneytip.h"
#include "logic/ui/selectsence.h"
#include "logic/ui/winmenu.h"
#include "tests/logic/ui/uikit_fixture.h"
#include "tests/support/record_folder.h"

namespace ck {
namespace {

using testing::ControlOf;
using testing::UiKit;

constexpr const char* kTabSound = "audio/ui_tab.ogg";

struct Market : UiKit {
    Market() {
        host().world().LoadProperty("scripts/property");
        // Saves made during the set-up are remembered here and subtracted in saves(), so tests
        // count from zero.
        boot = journal().count("save", "record saved");  // the starting pet's, as the layout loads
    }
    size_t boot = 0;
    ui::market& m() { return logic().module<ui::market>(); }
    headless::HTabControl& tabs() { return ControlOf<headless::HTabControl>(*this, "market", "TabControl"); }
    void open() { ws().ShowWindow("market", true); }
    bool paused() { return host().level().IsPause(); }
    bool render3d() { return host().core().render3d; }
    // Only records written since the constructor count, whichever action caused them.
    size_t saves() { return journal().count("save", "record saved") - boot; }
    size_t routed(const std::string& call) { return journal().count("route", call); }
    // The answer of the market's last tab selection, as the window system saw it.
    std::string lastAnswer() {
        std::string out;
        // Every match overwrites the one before, so the newest selection wins. The answer is the
        // word after the last space, and the result stays empty when no tab was selected.
        for (const auto& l : journal().lines())
            if (l.kind == "tab" && l.text.starts_with("market.TabControl")) out = l.text.substr(l.text.rfind(' ') + 1);
        return out;
    }
};

// Each opener as its Part gives it: the screens built drive their own button, the
// others make their flag calls. After the close the market has gone back to its opener.
struct Opener {
    const char* name;
    std::function<void(Market&)> open;
    // The state expected after the close, not while the market is open: during that time 3D
    // drawing is off for every opener.
    bool fight, figure, render3d;
};

// Tab 0 needs no choice because a plain opening already lands on it. The level is paused here by
// the caller, and the close must resume it.
void FromHud(Market& g, double tab) {
    g.open();
    g.kit().ShowFighMenu(0);
    g.logic().module<ui::nomoneytip>().SetResumeGame(false);
    g.m().SetShowFight(true);
    g.host().level().Pause();
    if (tab != 0) g.m().ChooseLable(tab);
}

// The fight window is ruled out before the opening, so the close brings back the figure window but
// not the fight controls.
void FromResultScreen(Market& g) {
    g.m().SetShowFight(false);
    g.host().level().Pause();
    g.open();
}

TEST(Market, EveryOpenerGetsItsScreenBackAndTheFlagsTheirDefaults) {
    const Opener openers[] = {
        {"HUD portrait",
         [](Market& g) {
             g.kit().ShowFighMenu(1);
             ASSERT_TRUE(g.Click("fight", "Head"));
             EXPECT_TRUE(g.paused());
         },
         true, true, true},
        {"HUD pet button", [](Market& g) { FromHud(g, 5); }, true, true, true},
        {"defeat screen",
         [](Market& g) {
             FromResultScreen(g);
             g.m().ChooseLable(2);
         },
         false, true, true},
        {"victory screen", [](Market& g) { g.logic().module<ui::winmenu>().OnGoMarket({}); }, false, true, true},
        {"scene select", [](Market& g) { g.logic().module<ui::selectsence>().OnGoMarket(); }, false, false, false},
        {"talent tree closing",
         [](Market& g) {
             FromHud(g, 0);
             // Tab 1 swaps the market for the talent tree. Closing the tree brings the market back
             // on tab 0 with the level still paused, and the common checks below then close the
             // market itself.
             g.m().ChooseLable(1);
             EXPECT_FALSE(g.shown("market"));
             EXPECT_TRUE(g.shown("talenttree"));
             EXPECT_FALSE(g.render3d());
             ASSERT_TRUE(g.Click("talenttree", "Close"));
             EXPECT_TRUE(g.shown("market"));
             EXPECT_EQ(g.m().GetCurLableIndex(), 0);
             EXPECT_TRUE(g.paused());
         },
         true, true, true},
        {"empty-potion notice",
         [](Market& g) {
             g.host().level().Pause();
             g.open();
             g.m().ChooseLable(3);
         },
         true, true, true},
        {"no-diamond notice",
         [](Market& g) {
             g.host().level().Pause();
             g.open();
         },
         true, true, true},
    };
    for (const Opener& o : openers) {
        SCOPED_TRACE(o.name);
        // A new game for each opener, so flags left by one can't help or spoil the next.
        Market g;
        o.open(g);
        EXPECT_TRUE(g.shown("market"));
        EXPECT_FALSE(g.render3d());
        ASSERT_TRUE(g.Click("market", "Close"));
        EXPECT_FALSE(g.shown("market"));
        EXPECT_FALSE(g.shown("markettabshield"));
        EXPECT_EQ(g.shown("fight"), o.fight);
        EXPECT_EQ(g.shown("figure"), o.figure);
        EXPECT_EQ(g.render3d(), o.render3d);
        EXPECT_FALSE(g.shown("revive"));
        EXPECT_FALSE(g.paused());
        // The close must leave the flags as a new opening expects them. If "no fight window" from
        // a result screen stayed, the next opening from the HUD would lose its controls.
        EXPECT_TRUE(g.m().bShowFight);
        EXPECT_TRUE(g.m().bShowFigure);
        EXPECT_FALSE(g.m().bShowSelectLevle);
        EXPECT_FALSE(g.m().m_bShowRevive);
        EXPECT_TRUE(g.m().m_bReDraw3D);
    }
}

TEST(Market, ReviveOfferAloneAfterTheCloseThatAskedForIt) {
    Market g;
    // Asked for before the opening. The revive offer then takes the place of the fight window,
    // although FromHud() requests that window too.
    g.m().SetShowRevive(true);
    FromHud(g, 0);
    ASSERT_TRUE(g.Click("market", "Close"));
    EXPECT_EQ(g.ws().visibleWindows(), std::vector<std::string>{"revive"});
    EXPECT_EQ(g.text("revive", "Count"), "x1");

    g.ws().ShowWindow("revive", false);
    // The same steps without a new request: the revive flag lasted for one close only, so the
    // fight window returns.
    FromHud(g, 0);
    ASSERT_TRUE(g.Click("market", "Close"));
    EXPECT_FALSE(g.shown("revive"));
    EXPECT_TRUE(g.shown("fight"));
}

TEST(Market, SavesOnceOnTheCloseAfterAPurchaseAndNotWithoutOne) {
    Market g;
    // The grade and the gold are for the staff bought further down by its gold button.
    g.host().world().GetPlayer().SetCurGrade(10);
    g.gl().setGold(100000);
    g.open();
    ASSERT_TRUE(g.Click("market", "Close"));
    EXPECT_EQ(g.saves(), 0u);

    g.open();
    g.m().ChooseLable(2);
    auto& rows = ControlOf<headless::HTable>(g, "tabstaffframe", "stafftable");
    // The row is found by name, so the test doesn't depend on the order of the staff table.
    ASSERT_TRUE(g.RowEvent("tabstaffframe", "stafftable", rows.OnSelectByName("FireBall_lv2"), "goldpay"));
    ASSERT_TRUE(g.Click("market", "Close"));
    EXPECT_EQ(g.saves(), 1u);
    EXPECT_FALSE(g.shown("tabstaffframe"));

    // Without a new purchase the count stays at 1, so the first close must have cleared the mark
    // that asks for a save.
    g.open();
    ASSERT_TRUE(g.Click("market", "Close"));
    EXPECT_EQ(g.saves(), 1u);
}

TEST(Market, TabZeroShowsTheCommonPointsInPlaceOfTheMoneyPanel) {
    Market g;
    g.host().talents().SetCommonPoint(4);
    g.gl().setGold(321);
    g.open();
    EXPECT_EQ(g.m().GetCurLableIndex(), 0);
    EXPECT_EQ(g.text("market", "CommonPt"), "4");
    EXPECT_EQ(g.text("market", "GoldValue"), "321");
    // The two groups of controls exclude each other: tab 0 shows the points and their reset
    // button, tab 3 the money panel. The texts are filled on opening whichever group is visible.
    for (int tab : {0, 3}) {
        SCOPED_TRACE(tab);
        g.m().ChooseLable(tab);
        for (const char* c : {"CommonPt", "ResetCommonTalent"}) EXPECT_EQ(g.control("market", c).visible, tab == 0) << c;
        for (const char* c : {"DiaValue", "GoldValue", "DiaGoldBg", "DiaStSym", "GoldStSym"})
            EXPECT_EQ(g.control("market", c).visible, tab != 0) << c;
    }
    // The badge of the common points shows while any waits to be spent.
    EXPECT_TRUE(g.control("market", "RPT1").visible);
    EXPECT_FALSE(g.control("market", "RPT2").visible);
}

TEST(Market, PortraitsAutomaticTabIsSilentAndTheNextTabSounds) {
    Market g;
    // Silences one selection only. The opening uses it up, so the tap on tab 3 brings the count to
    // 1 and the second opening brings it to 2.
    g.m().EnablePlaySelSound(false);
    g.open();
    EXPECT_EQ(g.sounds(kTabSound), 0u);
    ASSERT_TRUE(g.TapRow("market", "TabControl", 3));
    EXPECT_EQ(g.sounds(kTabSound), 1u);
    ASSERT_TRUE(g.Click("market", "Close"));
    g.open();  // a plain opening sounds
    EXPECT_EQ(g.sounds(kTabSound), 2u);
    EXPECT_EQ(g.m().GetCurLableIndex(), 0);
    // Two openings still leave six labels; adding them again would give twelve.
    EXPECT_EQ(g.tabs().labels.size(), 6u);  // added once
}

TEST(Market, TabLocksFollowTheLessonsPassedButNotDuringALesson) {
    Market g;
    // With this lesson alone passed, only tab 1 of the three lesson tabs is open.
    g.gl().g_numIsTeachDt = 1;
    g.open();
    auto usable = [&] {
        return std::vector<bool>{g.tabs().labels[1].usable, g.tabs().labels[2].usable, g.tabs().labels[5].usable};
    };
    EXPECT_EQ(usable(), (std::vector<bool>{true, false, false}));
    // A tap on a locked tab is refused, so the lock is more than a look.
    EXPECT_FALSE(g.TapRow("market", "TabControl", 2));
    ASSERT_TRUE(g.Click("market", "Close"));

    g.gl().g_numIsTeachEnchant = 1;
    g.gl().g_tempNumIsTeachFeed = 1;
    // The mark is given while the market is closed, and the next opening starts the lesson from
    // it.
    g.call("market", "OnFirstOpenGoTeachIndex", {"lp", "wp", 39});
    g.open();
    EXPECT_EQ(g.routed("playerteach_ui.StartStaffUpgradeTeach(lp,wp,0)"), 1u);
    // All three lessons count as passed by now, so the lesson itself is what locks tabs 1 and 5.
    EXPECT_EQ(usable(), (std::vector<bool>{false, true, false}));  // the lesson's own tab alone
    EXPECT_FALSE(g.Click("market", "Close"));
    // Close is refused while the lesson runs; this step makes it usable again.
    g.call("playerteach_ui", "HanleExitMarket", {});
    ASSERT_TRUE(g.Click("market", "Close"));
    g.open();  // the close ended the lesson and forgot its chain
    EXPECT_EQ(usable(), (std::vector<bool>{true, true, true}));
    // Still 1 after the reopening, which shows that the mark was used up and the lesson does not
    // start twice.
    EXPECT_EQ(g.routed("playerteach_ui.StartStaffUpgradeTeach(lp,wp,0)"), 1u);
}

TEST(Market, PendingLessonTabRunsItsStepOnTheNextSelectionOnly) {
    struct Case {
        double tab, lesson;
        const char* report;
    };
    const Case cases[] = {
        {2, 1, "playerteach_ui.HandleClickEvent(lp,wp,40)"},
        {2, 2, "playerteach_ui.HandleClickEvent(lp,wp,2)"},
        {5, 3, "playerteach_ui.HandleClickEvent(lp,wp,45)"},
        {5, 4, "playerteach_ui.HandleClickEvent(lp,wp,8)"},
        {1, 1000, "playerteach_ui.StartTalentTreeTeach(lp,wp,0)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.report);
        Market g;
        g.open();
        // Tab and lesson arrive in two calls and wait for the next selection. The step runs on
        // that selection even when it is a different tab, here 3.
        g.call("market", "OnEnableLable", {"lp", "wp", c.tab});
        g.call("market", "OnTeachEventType", {"lp", "wp", c.lesson});
        g.m().ChooseLable(3);  // whatever tab is chosen
        // A selection that runs a lesson step answers 0. The next one finds nothing pending,
        // answers 1 and adds no second report.
        EXPECT_EQ(g.lastAnswer(), "0");
        EXPECT_EQ(g.routed(c.report), 1u);
        EXPECT_EQ(g.m().m_teachLableEventType, 1000);
        g.m().ChooseLable(4);
        EXPECT_EQ(g.lastAnswer(), "1");
        EXPECT_EQ(g.routed(c.report), 1u);
    }
}

TEST(Market, BackKeyClosesOnlyWhileCloseIsUsable) {
    Market g;
    // Puts known values into both message fields, so that the checks can tell a message sent by
    // the close from one that was already there.
    g.gl().SendGlobalMsg("msg_waiting", "before");
    g.call("market", "OnFirstOpenGoTeachIndex", {"lp", "wp", 20});
    FromHud(g, 0);
    g.control("market", "Close").usable = false;  // a lesson greyed it
    // Tab 3 is locked by hand to show that a refused close does not unlock the tabs.
    g.m().m_tabTabControl->DisAbleItem(3, false);
    // The key counts as taken although nothing closes, and pause, lesson state, lock and message
    // all stay as they were.
    EXPECT_TRUE(g.PressKey(ui::KEY_ESC));
    EXPECT_TRUE(g.shown("market"));
    EXPECT_TRUE(g.paused());
    EXPECT_TRUE(g.m().m_bInTeachState);
    EXPECT_FALSE(g.tabs().labels[3].usable);
    EXPECT_EQ(g.gl().g_msg.toString(), "msg_waiting");

    g.call("playerteach_ui", "HanleExitMarket", {});
    g.ws().ShowWindow("talkdialog", false);  // the bubble over the close takes the key itself
    EXPECT_TRUE(g.PressKey(ui::KEY_ESC));
    EXPECT_FALSE(g.shown("market"));
    EXPECT_FALSE(g.paused());
    EXPECT_FALSE(g.m().m_bInTeachState);
    EXPECT_EQ(g.m().GetFirstOpenGoTeachIndex(), 1000);
    // The close replaces g_msg only; g_lastMsg keeps "before".
    EXPECT_EQ(g.gl().g_msg.toString(), "msg_storeclosed");
    EXPECT_EQ(g.gl().g_lastMsg.toString(), "before");
    EXPECT_EQ(g.routed("playerteach_ui.HandleClickEvent(lp,wp,7)"), 1u);
}

// Every marked lesson keeps the market open until its exit step, then reaches the marking
// level's "msg_storeclosed" when the player leaves; a later close reports only the close.
TEST(Market, MarkedLessonEndsWithStoreClosedAtTheClose) {
    for (double mark : {20.0, 21.0, 39.0, 44.0, 49.0, 50.0}) {
        SCOPED_TRACE(mark);
        Market g;
        g.call("market", "OnFirstOpenGoTeachIndex", {"lp", "wp", mark});
        g.open();
        // The opening uses up the mark: the index is already back at 1000 while the lesson still
        // holds the market open.
        EXPECT_EQ(g.m().GetFirstOpenGoTeachIndex(), 1000);
        EXPECT_FALSE(g.Click("market", "Close"));
        // The message must not come early, because it stands for the player having left the
        // market.
        EXPECT_NE(g.gl().g_msg.toString(), "msg_storeclosed");
        g.call("playerteach_ui", "HanleExitMarket", {});
        ASSERT_TRUE(g.Click("market", "Close"));
        EXPECT_EQ(g.gl().g_msg.toString(), "msg_storeclosed");
        EXPECT_EQ(g.routed("playerteach_ui.HandleClickEvent(lp,wp,7)"), 1u);
        EXPECT_FALSE(g.gl().IfOneTimeFree());
    }
}

TEST(Market, CommonResetGivesBackTwoPointsPerLevelAboveTheFirst) {
    Market g;
    g.host().world().GetPlayer().SetCurGrade(5);
    g.open();
    // The button only opens the confirmation window. Escape closes that again, and the reset
    // itself is run below by calling ResetSuc directly.
    ASSERT_TRUE(g.Click("market", "ResetCommonTalent"));
    EXPECT_TRUE(g.shown("resettalent"));
    EXPECT_TRUE(g.PressKey(ui::KEY_ESC));
    EXPECT_FALSE(g.shown("resettalent"));
    g.call("market", "ResetSuc", {});
    // Grade 5 is four levels above the first, and 4 * 2 = 8 points.
    EXPECT_EQ(g.host().talents().GetCommonPoint(), 8);
    EXPECT_EQ(g.text("market", "CommonPt"), "8");
    std::vector<std::string> reverts;
    // Seven characters are cut off, the length of "revert " with its space, which leaves the
    // talent's name. The comparison that follows also fixes the order of the four.
    for (const auto& l : g.journal().lines())
        if (l.kind == "talent" && l.text.starts_with("revert ")) reverts.push_back(l.text.substr(7));
    EXPECT_EQ(reverts, (std::vector<std::string>{"CrystalMaxHpAdd", "PlayerMaxHpAdd", "PlayerRevive", "CrystalRevive"}));
}

TEST(Market, PotionNameScrollsTheDrugTableOnlyForThePotionList) {
    Market g;
    auto& table = ControlOf<headless::HTable>(g, "tabdrugframe", "drugtable");
    for (const char* key : {"bullet1", "drug1", "crystal1"}) table.AddItem("druglistFrm", "drug", key, 0);
    // The last argument names the list. With 1 the call still answers 1 but leaves the drug table
    // at 0; with 2 it scrolls to "crystal1", the third row, index 2.
    EXPECT_EQ(g.call("market", "OnSelectTableItemByName", {"lp", "crystal1", 1}).asNumber(), 1);
    EXPECT_EQ(table.scroll, 0);
    EXPECT_EQ(g.call("market", "OnSelectTableItemByName", {"lp", "crystal1", 2}).asNumber(), 1);
    EXPECT_EQ(table.scroll, 2);
}

TEST(Market, StartingBagOncePerRecordAndSavedAtTheFirstSave) {
    // Both games below save to this one folder, which is how the second finds the first one's
    // record.
    const testing::RecordFolder folder;
    headless::HeadlessOptions o;
    o.savePath = folder.path();
    o.frameTime = 0.25;
    const std::pair<const char*, double> bag[] = {
        {"drug1", 3},      {"crystal1", 3},      {"bullet1", 1},        {"petfood1", 5}, {"petfood2", 2},
        {"addspeed", 1},   {"rdcpoison", 1},     {"nodamage", 1},       {"item_exp_2", 3}, {"item_exp_4", 1},
        {"item_fire_stone", 0}, {"item_lightning_stone_2", 0},
    };
    auto expectBag = [&](testing::HeadlessGame& g) {
        auto& items = g.host().items();
        for (const auto& [key, n] : bag) EXPECT_EQ(items.GetItemNum("drug", key), n) << key;
        EXPECT_EQ(items.GetItemNum("wand", "FireBall_lv1"), 1);
        // Looked up by its key in the item map, so the test asks for an entry there and not for a
        // number.
        EXPECT_TRUE(items.items().count("drug/item_ice_stone_2"));
    };
    {
        // The first game lives in its own block and is destroyed before the second one starts on
        // the same record.
        testing::HeadlessGame g(o);
        g.Boot();
        expectBag(g);
        // 18 frames of 0.25 s are 4.5 s of game time.
        g.Frames(18);  // the start menu has loaded and saved
    }
    testing::HeadlessGame g(o);
    g.Boot();
    // The same numbers are expected again. A bag given a second time on top of the saved one would
    // make "drug1" 6 instead of 3.
    expectBag(g);
}

}  // namespace
}  // namespace ck
