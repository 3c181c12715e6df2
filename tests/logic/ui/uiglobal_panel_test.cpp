/*
 * Checks how the uiglobal panel methods turn plain arguments and global state into what the
 * windows show: images, numbers, usable flags and table rows. Some methods read their input from
 * elsewhere, such as the current scene and level or the trap chosen in tabtrapframe, so the tests
 * set that first. Effects on other modules are observed through the journal's routes or through
 * the module's own fields.
 */
#include "logic/ui/uiglobal.h"

#include <gtest/gtest.h>

#include <cmath>

#include "logic/scripts/global.h"
#include "logic/ui/tabtrapframe.h"
#include "logic/ui/traplist.h"
#include "tests/support/headless_game.h"

namespace ck {
namespace {

using testing::ControlOf;

std::vector<std::string> Routes(testing::HeadlessGame& g) { return g.journal().of("route"); }

// Battle scenes start at 2 in these cases, and the capture number is the scene less one: scene 2
// gives cpname1. The level is appended as it stands, so 0 and -1 are valid and give LevelId0 and
// LevelId-1.
TEST(Panel, LevelBannerInBattleMapsOnly) {
    struct Case {
        double scene, level;
        const char *capture, *levelId;
    } cases[] = {{3, -1, "cpname2", "LevelId-1"}, {2, 1, "cpname1", "LevelId1"}, {6, 0, "cpname5", "LevelId0"},
                 {1, 1, nullptr, nullptr}, {0, 1, nullptr, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        testing::HeadlessGame g;
        g.logic().global().g_curScene = c.scene;
        g.logic().global().g_curLevel = c.level;
        g.logic().module<ui::uiglobal>().SetLevelProgress();
        // Shown, then hidden again at its own key frame.
        EXPECT_EQ(g.journal().contains("window", "show leveltip"), c.capture != nullptr);
        EXPECT_FALSE(g.Visible("leveltip"));
        if (!c.capture) continue;
        EXPECT_EQ(ControlOf<headless::HStatic>(g, "leveltip", "Capture").st.image, c.capture);
        EXPECT_EQ(ControlOf<headless::HStatic>(g, "leveltip", "LevelId").st.image, c.levelId);
    }
}

TEST(Panel, WaveBannersAndThePauseCounter) {
    testing::HeadlessGame g;
    g.logic().global().g_curScene = 2;
    g.logic().global().g_curLevel = 2;
    auto& ui = g.logic().module<ui::uiglobal>();
    // The wave and the total go to the banner as numbers and to the pause window as image names
    // built from the same values.
    ui.SetNextWaveProgress(3, 7);
    auto& cur = ControlOf<headless::HNumber>(g, "nextwavetip", "Cur");
    EXPECT_EQ(cur.number, 3);
    EXPECT_EQ(cur.offsetDir, 2);
    EXPECT_EQ(ControlOf<headless::HNumber>(g, "nextwavetip", "Total").number, 7);
    EXPECT_EQ(ControlOf<headless::HStatic>(g, "pause", "curWave").st.image, "crystal_hp_3");
    EXPECT_EQ(ControlOf<headless::HStatic>(g, "pause", "totleWave").st.image, "crystal_hp_7");
    ui.SetWaveCount(4, 10);
    EXPECT_EQ(ControlOf<headless::HNumber>(g, "fightsyn", "Sub").number, 4);
    EXPECT_EQ(ControlOf<headless::HNumber>(g, "fightsyn", "Base").number, 10);
    ui.SetEscapeProgress(true);
    EXPECT_TRUE(g.Visible("fightsyn"));
    // An empty Value takes the window down, just as false would.
    ui.SetEscapeProgress(Value());
    EXPECT_FALSE(g.Visible("fightsyn"));
}

// The call acts on the pet and trap flags: if one is set, it closes that drawer and opens no
// other; if neither is set, it opens the item list. Exactly the matching g_bShow flag may remain,
// and the journal must hold no sound.
TEST(Panel, PopBottomListReopensOneDrawerSilently) {
    struct Case {
        bool pets, traps;
        const char* open;  // the drawer left open, or none
    } cases[] = {{true, false, nullptr}, {false, true, nullptr}, {false, false, "itemlist"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.open ? c.open : "none");
        testing::HeadlessGame g;
        auto& ui = g.logic().module<ui::uiglobal>();
        ui.g_bShowPetList = c.pets;
        ui.g_bShowTrapList = c.traps;
        if (c.pets) g.host().host().layout().ShowWindow("petlist", true);
        if (c.traps) g.host().host().layout().ShowWindow("traplist", true);
        ui.PopBottomList();
        for (const char* w : {"itemlist", "petlist", "traplist"})
            EXPECT_EQ(g.Visible(w), c.open && std::string(w) == c.open) << w;
        EXPECT_EQ(ui.g_bShowItemList, c.open != nullptr);
        EXPECT_FALSE(ui.g_bShowPetList || ui.g_bShowTrapList);
        EXPECT_TRUE(g.journal().of("sound").empty());
    }
}

TEST(Panel, UpgradeButtonsTakeOnlyTrueOrFalse) {
    testing::HeadlessGame g;
    auto& ui = g.logic().module<ui::uiglobal>();
    // A lambda rather than a stored copy, because the same four controls are compared after
    // several calls.
    auto usable = [&] {
        return std::vector<bool>{ControlOf<headless::HButton>(g, "equipupgrade", "GoldBt").st.usable,
                                 ControlOf<headless::HStatic>(g, "equipupgrade", "GoldValue").st.usable,
                                 ControlOf<headless::HStatic>(g, "equipupgrade", "GoldSb").st.usable,
                                 ControlOf<headless::HButton>(g, "equipupgrade", "DiaBt").st.usable};
    };
    ui.EnableUpgradeGoldBt(false);
    EXPECT_EQ(usable(), (std::vector<bool>{false, false, false, true}));
    ui.EnableUpgradeGoldBt(Value());  // nothing given: unchanged
    // Neither the empty value nor the number may switch the gold controls back on; only the
    // boolean true further down does.
    ui.EnableUpgradeGoldBt(1);
    EXPECT_EQ(usable(), (std::vector<bool>{false, false, false, true}));
    ui.EnableUpgradeGoldBt(true);  // true makes them usable
    ui.EnableUpgradeDiaBt(false);
    EXPECT_EQ(usable(), (std::vector<bool>{true, true, true, false}));
}

// The number of rows stays at 4 for this trap at both levels, while the cells in a row fall from
// four to two at the top level, where there is no next value.
TEST(Panel, TrapUpgradeStatRows) {
    testing::HeadlessGame g;
    g.host().host().entities().LoadProperty("scripts/property");
    // The panel finds its trap through this name, so it has to be set before UpdateTrap.
    g.logic().module<ui::tabtrapframe>().m_szCurName = "trap1";
    PropertyItem* trap = g.host().host().property().GetPropertyTable("trap", "trap1");
    // Returns copies of the texts, since the box is cleared and filled again by the second
    // UpdateTrap.
    auto rows = [&] {
        std::vector<std::vector<std::string>> out;
        for (TextTable* t : ControlOf<headless::HTextTableBox>(g, "trapupgrade", "Infos").rows)
            out.push_back(static_cast<headless::HTextTable*>(t)->cells);
        return out;
    };
    g.logic().module<ui::uiglobal>().UpdateTrap();
    auto low = rows();
    ASSERT_EQ(low.size(), 4u);
    EXPECT_EQ(low[0], (std::vector<std::string>{"trap_atk", FormatNumber(trap->GetTagData("trap_atk", 0)),
                                                "[EquipUpArrow]", FormatNumber(trap->GetTagData("trap_atk", 1))}));
    trap->SetLevel(9);  // the top level: one value, no arrow
    g.logic().module<ui::uiglobal>().UpdateTrap();
    auto top = rows();
    ASSERT_EQ(top.size(), 4u);  // cleared before it is filled again
    for (const auto& r : top) {
        SCOPED_TRACE(r[0]);
        // This has to stop the test on failure, as r[1] is read next.
        ASSERT_EQ(r.size(), 2u);
        // A percentage is its fraction in hundredths.
        const double v = trap->GetTagData(r[0], 9);
        // Percentages are rounded to a whole number, halves upward: 0.125 becomes 12.5, then
        // floor(13.0), and is shown as 13%. Other values are formatted unchanged.
        EXPECT_EQ(r[1], trap->IsPercentage(r[0]) ? FormatNumber(std::floor(v * 100 + 0.5)) + "%" : FormatNumber(v));
    }
}

// The setter does not touch the drawer silently: each call must appear as a route, and the
// drawer's flag must follow it both on and off.
TEST(Panel, TrapOneTimeFreeIsARoutedCall) {
    testing::HeadlessGame g;
    auto& drawer = g.logic().module<ui::traplist>();
    g.logic().module<ui::uiglobal>().SetTrapOneTimeFree(true);
    EXPECT_TRUE(drawer.m_bFreeUse_Teach);
    g.logic().module<ui::uiglobal>().SetTrapOneTimeFree(false);
    EXPECT_FALSE(drawer.m_bFreeUse_Teach);
    EXPECT_EQ(Routes(g), (std::vector<std::string>{"traplist.EnableFreeUse(lp,wp,1)", "traplist.EnableFreeUse(lp,wp,0)"}));
}

}  // namespace
}  // namespace ck
