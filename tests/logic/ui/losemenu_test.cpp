/*
 * Shows the defeat screen without playing a level and follows it through its number rollers, its
 * advice bubble, the way into the market, and restart or quit. The Defeat fixture sets the unlock
 * count, enters the level, hides all windows and shows "losemenu"; tests then step time, because
 * figures and advice appear only after a delay. The market tests depend on the screen's current
 * advice, held in RandomGuideInfo and m_bMarketGuide, so they replace the advice list before the
 * screen is shown.
 */
#include "logic/ui/losemenu.h"

#include <gtest/gtest.h>

#include "headless/ui/controls.h"
#include "logic/GameEntry.h"
#include "logic/scripts/losehelp.h"
#include "logic/ui/market.h"
#include "logic/ui/playerteach_ui.h"
#include "tests/support/victory_screen.h"

namespace ck {
namespace {

// A lost level's defeat screen without playing the level, shown as the wave manager
// shows it after a give-up.
struct Defeat : testing::VictoryScreen {
    // The unlock count is set before the window shows, since it decides whether advice follows.
    // The default of 1 keeps advice away from tests that don't ask for it.
    void lose(double scene, double level, double unlocked = 1) {
        gl().g_unlockNum = unlocked;
        inLevel(scene, level);
        ws().HideAll();
        ws().ShowWindow("losemenu", true);
    }
    // The advice list reduced to one row of that kind.
    void adviseOnly(const char* kind, std::optional<std::string> item = {}) {
        // The whole list is replaced, so any pick lands on this kind. Without an item the screen
        // chooses the row itself, and tests read its choice from RandomGuideInfo.
        logic().module<scripts::losehelp>().losehelp_story = {{kind, std::move(item), "losehelp_test"}};
    }
    ui::losemenu& menu() { return logic().module<ui::losemenu>(); }
    headless::HTable& table(const char* window, const char* name) {
        return testing::ControlOf<headless::HTable>(*this, window, name);
    }
    double tab() { return testing::ControlOf<headless::HTabControl>(*this, "market", "TabControl").GetCurIndex(); }
};

TEST(DefeatScreen, ShowsTheFiguresAndSendsTheLevel) {
    struct Case {
        double scene, level, difficulty;
        bool restart;
        const char* lose;
    } cases[] = {{4, 2, 0, true, "0_3_2"}, {2, 0, 1, true, "1_1_0"}, {0, 1, 0, false, "0_-1_1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lose);
        Defeat g;
        g.setDifficulty(c.difficulty);
        g.ws().ShowWindow("revive", true);
        g.lose(c.scene, c.level);
        EXPECT_FALSE(g.shown("revive"));
        EXPECT_FALSE(g.shown("crystaladd"));
        EXPECT_TRUE(g.shown("figure"));
        // Comparing the whole list also fails on a second analytics entry, so the loss is reported
        // exactly once.
        EXPECT_EQ(g.journal().of("analytics"), std::vector<std::string>{std::string("lose ") + c.lose});
        EXPECT_EQ(g.usable("losemenu", "ReStart"), c.restart);
        EXPECT_FALSE(g.visibleControl("losemenu", "Item6figure"));
        // The figures come in over time: Item6figure is still hidden right after the show, and all
        // are visible two seconds later.
        g.Seconds(2);
        for (const char* f : {"Item1figure", "Item3figure", "Item5figure", "Item6figure", "TimePot2"})
            EXPECT_TRUE(g.visibleControl("losemenu", f)) << f;
        EXPECT_EQ(g.sounds("audio/ui_shuzigund.ogg"), 2u);
        EXPECT_EQ(testing::ControlOf<headless::HNumber>(g, "losemenu", "Item6figure").scale, 0.7);
        EXPECT_FALSE(g.shown("talkdialog"));  // one story level unlocked: no advice
    }
}

TEST(DefeatScreen, AdviceFromSixUnlockedLevelsForSixSeconds) {
    // 5 and 6 sit on either side of the limit, so a change of the comparison by one shows up here.
    for (double unlocked : {5, 6}) {
        SCOPED_TRACE(unlocked);
        Defeat g;
        g.lose(4, 1, unlocked);
        g.Seconds(2);
        const bool advice = unlocked >= 6;
        EXPECT_EQ(g.shown("talkdialog"), advice);
        EXPECT_EQ(g.menu().m_bMarketGuide, advice);
        if (!advice) continue;
        EXPECT_NE(g.control("losemenu", "GoMarket").animation, 0);  // the bubble points at it
        EXPECT_EQ(g.control("talkdialog", "talksym").image, "Talk_Dialog_LT");
        // This brings the time since the defeat to 7.4 s, and the next step to 7.6 s. With six
        // seconds on screen, the bubble must have appeared between 1.4 s and 1.6 s.
        g.Seconds(5.4);
        EXPECT_TRUE(g.shown("talkdialog"));  // 6 s after the third roller
        g.Seconds(0.2);
        EXPECT_FALSE(g.shown("talkdialog"));
        EXPECT_FALSE(g.menu().m_bMarketGuide);
        // Now the market opens on its first tab with no advised row.
        ASSERT_TRUE(g.Click("losemenu", "GoMarket"));
        EXPECT_TRUE(g.shown("market"));
        EXPECT_EQ(g.tab(), 0);
        EXPECT_TRUE(g.host().level().IsPause());
    }
}

TEST(DefeatScreen, TheMarketOpensOnTheAdvisedTabAndRow) {
    struct Case {
        const char* kind;
        // Left empty when the screen is to choose the row; the drug case names "bullet1" and
        // expects exactly that.
        std::optional<std::string> item;
        double tab;
        const char* page;
        const char* table;
        double row;  // -1: the tab does not list it
    } cases[] = {
        {"wand", std::nullopt, 2, "tabstaffframe", "stafftable", 1},  // no staff: the first fire staff
        {"trap", std::nullopt, 4, "tabtrapframe", "traptable", 1},  // a random trap, every one listed
        {"drug", "bullet1", 3, "tabdrugframe", "drugtable", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        Defeat g;
        // Has to come before lose(), because the screen takes its advice from this list.
        g.adviseOnly(c.kind, c.item);
        g.lose(4, 1, 6);
        g.Seconds(2);
        ASSERT_TRUE(g.Click("losemenu", "GoMarket"));
        // Going to the market takes the bubble away early, before its six seconds are over.
        EXPECT_FALSE(g.shown("talkdialog"));
        EXPECT_EQ(g.tab(), c.tab);
        auto& t = g.table(c.page, c.table);
        if (c.row >= 0) {
            if (c.tab == 2) {
                EXPECT_EQ(g.menu().RandomGuideInfo.name, "FireBall_lv1");
            }
            if (c.item) {
                EXPECT_EQ(g.menu().RandomGuideInfo.name, *c.item);
            }
            // The selected row is compared by its name, so the order of the table may change. The
            // scroll position must be the same row index, which means that the table has moved to
            // the advised row.
            EXPECT_EQ(t.GetItemDataName(t.selected), g.menu().RandomGuideInfo.name);
            EXPECT_EQ(t.scroll, t.selected);
        } else {
            EXPECT_EQ(t.selected, -1);
            EXPECT_EQ(t.scroll, 0);  // never scrolled to the missing row
        }
        EXPECT_FALSE(g.menu().m_bMarketGuide);
        // The bubble's late end hides nothing now.
        g.ws().ShowWindow("talkdialog", true);
        g.Seconds(5);
        EXPECT_TRUE(g.shown("talkdialog"));
    }
}

TEST(DefeatScreen, RestartAndQuitLeaveTheLevel) {
    struct Case {
        bool restart;
        // Restart keeps the lost scene and level, 4 and 2; quitting sets scene 1, level 1.
        double scene, level;
    } cases[] = {{true, 4, 2}, {false, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.restart);
        Defeat g;
        g.lose(4, 2);
        // All three drawer flags are raised first, so that finding them false shows that leaving
        // by either button clears them.
        g.kit().g_bShowItemList = g.kit().g_bShowPetList = g.kit().g_bShowTrapList = true;
        g.host().level().Pause();
        g.Seconds(2);
        ASSERT_TRUE(g.Click("losemenu", c.restart ? "ReStart" : "Quit"));
        for (auto w : {"losemenu", "recommend", "figure", "crystaladd"}) EXPECT_FALSE(g.shown(w)) << w;
        EXPECT_FALSE(g.kit().g_bShowItemList || g.kit().g_bShowPetList || g.kit().g_bShowTrapList);
        EXPECT_TRUE(g.gl().g_bLoading);
        EXPECT_EQ(g.gl().g_curScene, c.scene);
        EXPECT_EQ(g.gl().g_curLevel, c.level);
        if (!c.restart) {
            EXPECT_FALSE(g.host().level().IsPause());
            EXPECT_TRUE(g.ws().gameInput());
        }
    }
}

TEST(DefeatScreen, TakesEveryKeyAndSavesWhenItGoes) {
    Defeat g;
    g.lose(4, 1);
    // The key is reported as taken, yet the screen stays and no load begins: the player can leave
    // only through the screen itself.
    EXPECT_TRUE(g.PressKey(27));
    EXPECT_TRUE(g.shown("losemenu"));
    EXPECT_FALSE(g.gl().g_bLoading);
    // Read after the screen is up, so saves made on the way there don't count. Hiding the window
    // must then add exactly one within a second.
    const long saves = g.host().global().saves;
    g.ws().ShowWindow("losemenu", false);
    g.Seconds(1);
    EXPECT_EQ(g.host().global().saves, saves + 1);
}

}  // namespace
}  // namespace ck
