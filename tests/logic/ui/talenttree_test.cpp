/*
 * Drives the talent tree window on a headless host and checks what the player would see and what
 * state is left behind: panel text, tip colour, selected node, points and tower unlock levels.
 * Tree is the fixture of most cases; it sets grade and points before any window opens, and its
 * helpers fetch controls by page and name. Cases either call the module directly or click through
 * the pages, then read the controls, the globals and the journal of routed calls. The start-up
 * case uses the bare game instead, because its saved state has to be in place before the layout
 * loads.
 */
#include "logic/ui/talenttree.h"

#include <gtest/gtest.h>

#include <functional>

#include "headless/headless_host.h"
#include "headless/ui/controls.h"
#include "logic/scripts/talent_tree.h"
#include "logic/ui/market.h"
#include "logic/ui/playerteach_ui.h"
#include "tests/logic/ui/uikit_fixture.h"

namespace ck {
namespace {

using namespace scripts;

struct Tree : testing::UiKit {
    // Points are one less than the level, so the default 10 gives 9. A test that needs another
    // count overrides it with SetPlayerPoint afterwards.
    explicit Tree(double level = 10) {
        host().items().InitPlayerGrade(level);
        talents().SetPlayerPoint(level - 1);
    }
    headless::HTalentTreeMgr& talents() { return host().talents(); }
    ui::talenttree& tree() { return logic().module<ui::talenttree>(); }
    ui::market& market() { return logic().module<ui::market>(); }
    void open() { ws().ShowWindow("talenttree", true); }
    // The whole panel as one string: cells are joined by " | " and rows by "; ".
    std::string panel() { return testing::ControlOf<headless::HTextTableBox>(*this, "talenttree", "NodeInfos").describe(); }
    headless::HStatic& tip() { return testing::ControlOf<headless::HStatic>(*this, "talenttree", "TalentTips"); }
    headless::HMaskBar& bar(const char* page, const char* name) {
        return testing::ControlOf<headless::HMaskBar>(*this, page, name);
    }
    headless::HButton& button(const char* page, const char* name) {
        return testing::ControlOf<headless::HButton>(*this, page, name);
    }
};

// The info panel's rows and how values are written.
TEST(TalentTree, InfoPanelValues) {
    // cur and next are the raw values. Atk_Speed turns 0.125 into 13% and 0.124 into 12%, so
    // halves round up; Atk_Range is a plain number, 2.5 giving 3 with no percent sign. Grade2
    // shows its name alone although values are passed.
    struct Case {
        const char* category;
        const char* node;
        double cur, next;
        const char* shown;
    } cases[] = {
        {"FireTower", "Atk_Speed", 0.125, 0.124, "Atk_Speed | 13% | [EquipUpArrow] | 12%"},
        {"FireTower", "Atk_Range", 2.5, 0, "Atk_Range | 3 | [EquipUpArrow] | 0"},
        {"FireTower", "Atk_Damage", 0.1, 0, "Atk_Damage | 10% | [EquipUpArrow] | 0%"},
        {"FireTower", "Grade2", 0.2, 0.3, "Grade2"},
        // The critical-hit rate comes first, of the count the page passes (1 point: 2%, next 4%).
        {"ThunderTower", "Thunder_Critical", 0.1, 0.2,
         "ABILITY_ACTOR_CRITICAL_HIT_RATE | 2% | [EquipUpArrow] | 4%; Thunder_Critical | 10% | [EquipUpArrow] | 20%"},
    };
    Tree g;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.node);
        // One tree serves all the cases, so each exact match also shows that the call replaces the
        // earlier rows instead of adding to them.
        g.tree().ChangeTalentInfos(c.category, c.node, c.cur, c.next, 1);
        EXPECT_EQ(g.panel(), c.shown);
    }
}

TEST(TalentTree, LevelTipColour) {
    for (double level : {14.0, 15.0}) {
        SCOPED_TRACE(level);
        Tree g(level);
        // The window is not opened here: this call alone has to make the tip visible, write it and
        // colour it.
        g.tree().SetSplicingText("POINT_NEED_PLAYER_LEVEL", 15);
        EXPECT_TRUE(g.tip().st.visible);
        EXPECT_EQ(g.tip().st.text, "POINT_NEED_PLAYER_LEVEL Lv15");
        // Reaching the level exactly is enough: 14 gives red, 15 gives green.
        EXPECT_EQ(g.tip().st.r, level < 15 ? 255 : 0);
        EXPECT_EQ(g.tip().st.g, level < 15 ? 0 : 255);
    }
}

// Every opening pauses the level and starts on the fire tab with "Grade1" selected.
TEST(TalentTree, EveryOpeningOnFireGrade1) {
    Tree g;
    // The second pass is the real check: the first one leaves the ice tab with Ice_Speed selected,
    // and reopening must not keep that.
    for (int i = 0; i < 2; ++i) {
        g.open();
        EXPECT_TRUE(g.host().level().IsPause());
        EXPECT_TRUE(g.shown("firetalent"));
        EXPECT_EQ(g.tree().m_bCurTalentType, TT_Tower_Fire_Grade1);
        EXPECT_EQ(g.tree().m_talentCategory, "FireTower");
        EXPECT_EQ(g.panel(), "Grade1");
        EXPECT_NE(g.button("firetalent", "Fire_Grade1").st.animation, 0);
        ASSERT_TRUE(g.TapRow("talenttree", "TabControl", 1));
        ASSERT_TRUE(g.Click("icetalent", "Ice_Speed"));
        EXPECT_EQ(g.tree().m_bCurTalentType, TT_Tower_Ice_Speed);
        ASSERT_TRUE(g.Click("talenttree", "Close"));
        EXPECT_TRUE(g.shown("market"));
        EXPECT_FALSE(g.shown("icetalent"));
    }
}

// A refused point and a press with no node selected add and play nothing, yet redraw
// and mark the market for saving; an added point plays its node's bar.
TEST(TalentTree, AddPointButton) {
    // spent is both the points expected to be used and the fire unlock level expected afterwards.
    struct Case {
        const char* name;
        std::function<void(Tree&)> select;
        double spent;
    } cases[] = {
        {"no node selected", [](Tree& g) { g.tree().m_bCurTalentType = ui::talenttree::kNoNode; }, 0},
        {"refused: its prerequisite", [](Tree& g) { g.Click("firetalent", "Fire_Speed"); }, 0},
        {"a common type", [](Tree& g) { g.tree().m_bCurTalentType = TT_PLAYER_MAX_HP; }, 0},
        {"added", [](Tree& g) { g.Click("firetalent", "Fire_Grade1"); }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Tree g;
        g.open();
        // Runs after open(), because opening selects Grade1 and would overwrite the case's own
        // selection.
        c.select(g);
        // Any value but 10000 will do, so that the check below cannot pass on a leftover.
        g.tree().m_AddTalentLab = 2;
        // The window was opened with 9 points. Reading 5 after a refused press, or 4 after an
        // added point, shows that the page was redrawn either way.
        g.talents().SetPlayerPoint(5);  // redrawn below
        // Counted before the press, so that calls routed earlier do not matter.
        const size_t before = g.journal().count("route", "playerteach_ui.OnAddIceGrade1Talent(lp,wp,0)");
        ASSERT_TRUE(g.Click("talenttree", "AddTalentBt"));
        EXPECT_EQ(g.talents().GetPlayerCurPoint(), c.spent);
        EXPECT_EQ(g.text("talenttree", "PlayerRemainPt"), FormatNumber(5 - c.spent));
        EXPECT_EQ(g.text("firetalent", "Grade1_Cur"), FormatNumber(c.spent));
        EXPECT_EQ(g.button("firetalent", "Fire_Grade1").animationPath, c.spent ? "ui/tar.uim" : "ui/tar_ture.uim");
        EXPECT_TRUE(g.market().m_bCanSave);
        EXPECT_EQ(g.journal().count("route", "playerteach_ui.OnAddIceGrade1Talent(lp,wp,0)"), before + 1);
        EXPECT_EQ(g.tree().m_AddTalentLab, 10000);
        EXPECT_EQ(g.logic().global().g_dt_fire_level, c.spent);
    }
    // Every added point replays the node's bar and button.
    Tree g(30);
    g.open();
    // Fire_Speed is refused while its prerequisite is unmet, so Grade1 gets its point first. Level
    // 30 leaves 29 points to spend.
    g.Click("firetalent", "Fire_Grade1");
    g.Click("talenttree", "AddTalentBt");
    g.Click("firetalent", "Fire_Speed");
    for (int i = 1; i <= 2; ++i) {
        // Both marks are cleared by hand on each pass; otherwise the second would succeed on what
        // the first left running.
        g.bar("firetalent", "Arrow_Speed_Ct").started = false;
        g.button("firetalent", "Fire_Speed").st.animation = 0;
        g.Click("talenttree", "AddTalentBt");
        EXPECT_TRUE(g.bar("firetalent", "Arrow_Speed_Ct").started);
        EXPECT_EQ(g.button("firetalent", "Fire_Speed").st.animation, 1);
        EXPECT_EQ(g.text("firetalent", "Speed_Cur"), FormatNumber(i));
    }
}

// Escape closes the tree as its button does, the tutorial report included; while the
// lesson has greyed "Close" it changes nothing.
TEST(TalentTree, EscapeFollowsTheCloseButton) {
    for (bool usable : {true, false}) {
        SCOPED_TRACE(usable);
        Tree g;
        g.open();
        // Arms the report: m_bCloseTeach stays set until a close sends event 33 and clears it.
        g.tree().OnCloseTeach({}, {}, {});
        g.button("talenttree", "Close").st.usable = usable;
        // The key counts as handled in both cases, even when the tree stays open.
        EXPECT_TRUE(g.PressKey(ui::KEY_ESC));
        EXPECT_EQ(g.shown("talenttree"), !usable);
        EXPECT_EQ(g.shown("market"), usable);
        EXPECT_EQ(g.journal().count("route", "playerteach_ui.HandleClickEvent(lp,wp,33)"), usable ? 1u : 0u);
        EXPECT_EQ(g.tree().m_bCloseTeach, !usable);
        EXPECT_TRUE(g.host().level().IsPause());
    }
}

// A reset returns every tower point, leaves level - 1 points and locks the towers; the
// attribute ids stay registered.
TEST(TalentTree, ResetLeavesLevelMinusOnePoints) {
    Tree g(12);
    // Raised well above level - 1, so the 11 found after the reset cannot be the constructor's own
    // value.
    g.talents().SetPlayerPoint(30);
    g.open();
    for (auto [cat, node] : {std::pair{"FireTower", "Grade1"}, {"IceTower", "Grade1"}, {"IceTower", "Grade2"},
                             {"ThunderTower", "Grade1"}, {"FireTower", "Atk_Speed"}})
        g.talents().AddTalent(cat, node, 1);
    // Kept apart from the five added points: it survives the reset and is why Speed_Cur still
    // reads 1 below.
    g.talents().setPassive("FireTower", "Atk_Speed", 1);
    g.ws().ShowWindow("firetalent", true);
    // Two ice grade points make ice level 2.
    EXPECT_EQ(g.logic().global().g_dt_ice_level, 2);
    // A copy, so the later comparison is with the ids as they were before the reset.
    const auto ids = g.host().gameData().ids;
    g.tree().ResetSuc();
    EXPECT_EQ(g.talents().GetPlayerPoint(), 11);
    EXPECT_EQ(g.talents().GetPlayerCurPoint(), 0);
    EXPECT_EQ(g.talents().GetPlayerCurRemainPoint(), 11);
    EXPECT_EQ(g.logic().global().g_dt_fire_level, 0);
    EXPECT_EQ(g.logic().global().g_dt_ice_level, 0);
    EXPECT_EQ(g.logic().global().g_dt_lightning_level, 0);
    EXPECT_EQ(g.host().gameData().ids, ids);
    EXPECT_EQ(g.host().gameData().data["dt_fire"][ADT_ATK_SPEED], 0);
    EXPECT_EQ(g.text("firetalent", "Speed_Cur"), "1");  // the passive point stays
    EXPECT_FALSE(g.bar("firetalent", "Arrow_Speed_Ct").ended);
    EXPECT_TRUE(g.market().m_bCanSave);
    EXPECT_EQ(g.text("talenttree", "PlayerRemainPt"), "11");
}

// The tree restores the unlock levels from the saved points when the layout loads.
TEST(TalentTree, StartUpRestoresTheUnlockLevels) {
    testing::HeadlessGame g;
    auto nodes = std::make_shared<Table>();
    for (const char* n : {"IceTower/Grade1", "IceTower/Grade2"}) {
        // Each node is stored under "category/name" with its own count of spent points.
        auto p = std::make_shared<Table>();
        p->set("spent", 1);
        nodes->set(n, p);
    }
    auto state = std::make_shared<Table>();
    state->set("player", 5);
    state->set("nodes", nodes);
    // Has to come before LoadFile, since the unlock levels are worked out from these points during
    // the load.
    g.host().talents().loadState(state);
    g.logic().global().g_dt_fire_level = 2;  // as loaded from the record
    g.host().windows().LoadFile(headless::kLayoutFile);
    EXPECT_EQ(g.logic().global().g_dt_ice_level, 2);
    EXPECT_EQ(g.logic().global().g_dt_fire_level, 2);  // no fire grade point: kept
    // 5 points less the two spent on ice.
    EXPECT_EQ(g.host().talents().GetPlayerCurRemainPoint(), 3);
    // The data was written once the ids were there.
    EXPECT_EQ(g.host().gameData().data.count("dt_ice_lv2"), 1u);
}

TEST(TalentTip, HidesItselfAndTakesEveryKey) {
    testing::UiKit g;
    g.ws().ShowWindow("talenttip", true);
    EXPECT_FALSE(g.shown("talenttip"));
    // Called directly, as the window has already hidden itself. 27 in the printed line is the key
    // code passed in.
    EXPECT_TRUE(g.call("talenttip", "OnKeyUp", {g.frame("talenttip"), ui::KEY_ESC}).truthy());
    EXPECT_EQ(g.journal().of("print").back(), "talenttip : OnKeyUp == 27");
}

}  // namespace
}  // namespace ck
