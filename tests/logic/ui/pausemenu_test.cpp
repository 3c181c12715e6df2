/*
 * Tests the pause menu and the ways out of it: back to the fight, into the settings, quit and
 * restart dialogs, to the help, or out to the platform for rating and the game center. Most tests
 * enter by the strip's pause button, so that the fight windows are hidden and the level is stopped
 * as in play. Leaving a dialog must return to the menu with the level still paused; only Return or
 * the back key in the menu itself resumes it.
 */
#include "logic/ui/pausemenu.h"

#include <gtest/gtest.h>

#include "logic/ui/channel.h"
#include "logic/ui/pause.h"
#include "logic/ui/uisound.h"
#include "tests/logic/ui/uikit_fixture.h"

namespace ck {
namespace {

using testing::UiKit;

// Return and the back key both leave the menu for the running level.
TEST(PauseMenu, ReturnAndTheBackKeyResumeTheLevel) {
    for (bool byKey : {false, true}) {
        SCOPED_TRACE(byKey);
        UiKit g;
        g.gl().g_curScene = 3;
        g.gl().g_curLevel = 2;
        g.kit().ShowFighMenu(1);
        ASSERT_TRUE(g.Click("pause", "PauseBt"));
        ASSERT_TRUE(g.shown("pausemenu"));
        // Checked before leaving, so that the greyed buttons after the return are known to be a
        // change.
        for (auto b : {"Setting", "ReStart", "Retry"}) EXPECT_TRUE(g.control("pausemenu", b).usable) << b;

        if (byKey) EXPECT_TRUE(g.PressKey(27));
        else EXPECT_TRUE(g.Click("pausemenu", "Return"));
        EXPECT_FALSE(g.shown("pausemenu"));
        for (auto w : {"fight", "figure", "map", "pause"}) EXPECT_TRUE(g.shown(w)) << w;
        EXPECT_FALSE(g.host().level().IsPause());
        // Input was switched off by the pause and has to return with the level, or the fight would
        // run without the player.
        EXPECT_TRUE(g.ws().gameInput());
        EXPECT_EQ(g.sounds(ui::uisound.bt_pause_quit), 1u);
        // Greyed until the next showing.
        for (auto b : {"Setting", "ReStart", "Retry"}) EXPECT_FALSE(g.control("pausemenu", b).usable) << b;
    }
}

// Scene 0 disables ReStart but keeps Retry. Retry asks through the quitgame dialog, and its OK
// starts loading with the current scene moved from 0 to 1.
TEST(PauseMenu, NoRestartInTheBossArena) {
    UiKit g;
    g.gl().g_curScene = 0;
    g.ws().DoModule("pausemenu");
    EXPECT_FALSE(g.control("pausemenu", "ReStart").usable);
    EXPECT_TRUE(g.control("pausemenu", "Retry").usable);
    ASSERT_TRUE(g.Click("pausemenu", "Retry"));
    ASSERT_TRUE(g.Click("quitgame", "Ok"));
    EXPECT_TRUE(g.gl().g_bLoading);
    EXPECT_EQ(g.gl().g_curScene, 1);
}

// The back key in a dialog of the menu is its Cancel: back to the menu, still paused.
TEST(PauseMenu, BackKeyInEachDialogReturnsToTheMenu) {
    struct Case {
        const char* button;
        const char* dialog;
    } cases[] = {{"Setting", "setting"}, {"Retry", "quitgame"}, {"ReStart", "restartconfirm"}};
    for (const auto& c : cases) {
        for (bool byKey : {false, true}) {
            SCOPED_TRACE(std::string(c.dialog) + (byKey ? " key" : " cancel"));
            UiKit g;
            g.gl().g_curScene = 3;
            g.gl().g_curLevel = 2;
            g.kit().ShowFighMenu(1);
            ASSERT_TRUE(g.Click("pause", "PauseBt"));
            // Set after the menu is open, so any flag found cleared later was cleared by the
            // menu's button or the dialog.
            g.kit().g_bShowItemList = g.kit().g_bShowPetList = g.kit().g_bShowTrapList = true;
            g.kit().g_bShowRevive = true;
            ASSERT_TRUE(g.Click("pausemenu", c.button));
            EXPECT_TRUE(g.shown(c.dialog));
            EXPECT_FALSE(g.shown("pausemenu"));
            if (byKey) EXPECT_TRUE(g.PressKey(27));
            else EXPECT_TRUE(g.Click(c.dialog, std::string(c.dialog) == "setting" ? "Close" : "Cancel"));
            EXPECT_FALSE(g.shown(c.dialog));
            EXPECT_TRUE(g.shown("pausemenu"));
            EXPECT_TRUE(g.host().level().IsPause());
            // Closing the dialog must not hand input back, since the menu is still in front of the
            // stopped level.
            EXPECT_FALSE(g.ws().gameInput());
            // Leaving for a dialog that may end the level forgets the drawers, cancelled or not.
            const bool leaves = std::string(c.dialog) != "setting";
            // The button's sound shares the close sound's file.
            EXPECT_EQ(g.sounds(ui::uisound.bt_close), leaves ? 2u : 1u);
            EXPECT_EQ(g.kit().g_bShowItemList, !leaves);
            // For the quit and restart dialogs the whole expression must be false, so all three
            // flags have to be cleared. For the settings it only asks that at least one is still
            // set.
            EXPECT_EQ(g.kit().g_bShowPetList || g.kit().g_bShowTrapList || g.kit().g_bShowRevive, !leaves);
        }
    }
}

TEST(PauseMenu, RatingPaysThreeDiamondsOncePerRecord) {
    for (bool ratedBefore : {false, true}) {
        SCOPED_TRACE(ratedBefore);
        UiKit g;
        g.logic().module<ui::channel>().SetCurChannel("ios_formal");
        g.gl().g_curScene = 3;
        g.gl().setDiamond(5);
        // The flag is what marks the reward as paid; starting with it true stands for a record
        // that has been rated before.
        g.gl().g_bIsFirstMark = ratedBefore;  // the rate prompt has set it
        // Saves made during start-up are subtracted below, leaving those caused by the rating.
        const double boot = g.host().global().saves;  // the starting pet's
        g.ws().DoModule("pausemenu");
        g.Seconds(1);
        ASSERT_TRUE(g.Click("pausemenu", "Grade"));
        // The second click must not pay again, because the first has set the flag.
        ASSERT_TRUE(g.Click("pausemenu", "Grade"));
        // Starting from 5, the first rating adds 3 and gives 8; with the flag already set it stays
        // at 5.
        EXPECT_EQ(g.gl().GetDiamond(), ratedBefore ? 5 : 8);
        EXPECT_TRUE(g.gl().g_bIsFirstMark);
        // Both clicks still send the platform request, whether or not diamonds are paid.
        EXPECT_EQ(g.journal().of("system"), (std::vector<std::string>{"5", "5"}));
        EXPECT_EQ(g.sounds(ui::uisound.event_addDiamond), ratedBefore ? 0u : 1u);
        // Only the payment is saved, once for the two clicks.
        EXPECT_EQ(g.host().global().saves - boot, ratedBefore ? 0 : 1);
    }
}

TEST(PauseMenu, ChannelButtonsAfterTheShow) {
    struct Case {
        const char* channel;
        bool gameCenter, grade;
    } cases[] = {{"ios_formal", true, true}, {"android", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.channel);
        UiKit g;
        g.logic().module<ui::channel>().SetCurChannel(c.channel);
        g.ws().DoModule("pausemenu");
        // The buttons are read a second after the menu opens, once its show effect has had time to
        // run.
        g.Seconds(1);
        EXPECT_EQ(g.control("pausemenu", "GameCenter").visible, c.gameCenter);
        EXPECT_EQ(g.control("pausemenu", "GameCenterSur").visible, c.gameCenter);
        EXPECT_EQ(g.control("pausemenu", "Grade").visible, c.grade);
        // The android case has no game center button to click, so it ends here.
        if (!c.gameCenter) continue;
        ASSERT_TRUE(g.Click("pausemenu", "GameCenter"));
        EXPECT_EQ(g.journal().of("system"), std::vector<std::string>{"3"});
    }
}

// The help opens over the menu; closing it leaves the menu up and the level paused.
TEST(PauseMenu, HelpOverTheMenu) {
    for (bool byKey : {false, true}) {
        SCOPED_TRACE(byKey);
        UiKit g;
        g.gl().g_curScene = 3;
        g.kit().ShowFighMenu(1);
        ASSERT_TRUE(g.Click("pause", "PauseBt"));
        ASSERT_TRUE(g.Click("pausemenu", "HelpBt"));
        EXPECT_TRUE(g.shown("helpfrm"));
        EXPECT_TRUE(g.shown("pausemenu"));
        // 3D rendering is off while the help covers the screen and must be on again after it
        // closes, by either way.
        EXPECT_FALSE(g.host().core().render3d);
        if (byKey) EXPECT_TRUE(g.PressKey(27));
        else EXPECT_TRUE(g.Click("helpfrm", "Close"));
        EXPECT_FALSE(g.shown("helpfrm"));
        EXPECT_TRUE(g.shown("pausemenu"));
        EXPECT_TRUE(g.host().level().IsPause());
        EXPECT_TRUE(g.host().core().render3d);
    }
}

}  // namespace
}  // namespace ck
