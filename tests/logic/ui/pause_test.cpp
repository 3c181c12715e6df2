/*
 * Tests the strip shown during a fight: its pause button, the back key, the wave counter and the
 * photo button. Pausing by button or photo hands over from the fight windows to the pause menu and
 * stops the level. The scene, level and channel are set before the fight menu is shown, because
 * they decide which controls the strip offers.
 */
#include "logic/ui/pause.h"

#include <gtest/gtest.h>

#include "logic/ui/channel.h"
#include "logic/ui/market.h"
#include "logic/ui/uisound.h"
#include "tests/logic/ui/uikit_fixture.h"

namespace ck {
namespace {

using testing::UiKit;

TEST(PauseStrip, PauseButtonStopsTheLevelUnderTheMenu) {
    UiKit g;
    g.gl().g_curScene = 3;
    g.kit().ShowFighMenu(1);
    // Raised first so that the check below shows the pause button clearing it.
    g.logic().module<ui::market>().SetShowRevive(true);
    ASSERT_TRUE(g.Click("pause", "PauseBt"));
    EXPECT_EQ(g.sounds(ui::uisound.bt_pause), 1u);
    EXPECT_FALSE(g.logic().module<ui::market>().m_bShowRevive);
    for (auto w : {"fight", "figure", "map", "pause"}) EXPECT_FALSE(g.shown(w)) << w;
    EXPECT_TRUE(g.shown("pausemenu"));
    EXPECT_TRUE(g.host().level().IsPause());
    // Game input is off as well, so the stopped level takes no commands from under the menu.
    EXPECT_FALSE(g.ws().gameInput());
}

// Escape on the strip pauses a running level only.
TEST(PauseStrip, BackKeyOnlyWhileTheLevelRuns) {
    for (bool paused : {false, true}) {
        SCOPED_TRACE(paused);
        UiKit g;
        g.ws().ShowWindow("pause", true);
        if (paused) g.host().level().Pause();
        // The key counts as handled even when the level is already paused; it just opens no menu
        // and plays no sound.
        EXPECT_TRUE(g.PressKey(27));
        EXPECT_EQ(g.shown("pausemenu"), !paused);
        EXPECT_EQ(g.sounds(ui::uisound.bt_pause), paused ? 0u : 1u);
    }
}

// Only story levels of the battle maps count their waves, also after a pause.
TEST(PauseStrip, WaveCounterInStoryLevelsOfTheBattleMaps) {
    struct Case {
        double scene, level;
        // Scenes 4 and 2 count waves when the level is above zero. Levels 0 and -1 in scene 4 do
        // not, nor do scenes 0 and 1 even at level 1.
        bool counter;
    } cases[] = {{4, 1, true}, {2, 3, true}, {4, 0, false}, {4, -1, false}, {0, 1, false}, {1, 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(FormatNumber(c.scene) + " " + FormatNumber(c.level));
        UiKit g;
        g.gl().g_curScene = c.scene;
        g.gl().g_curLevel = c.level;
        g.kit().ShowFighMenu(1);
        g.Seconds(1);
        // Hidden in every case until the first progress arrives, even where the counter applies.
        for (auto w : {"curWave", "waveSlash", "totleWave"}) EXPECT_FALSE(g.control("pause", w).visible) << w;
        // The fraction is dropped, not rounded: 3.7 gives the image crystal_hp_3. The total of 10
        // is one image, not two digits.
        g.kit().SetNextWaveProgress(3.7, 10);
        for (auto w : {"curWave", "waveSlash", "totleWave"}) EXPECT_EQ(g.control("pause", w).visible, c.counter) << w;
        if (c.counter) {
            EXPECT_EQ(g.control("pause", "curWave").image, "crystal_hp_3");
            EXPECT_EQ(g.control("pause", "totleWave").image, "crystal_hp_10");
        }
        // Going through the pause menu hides and shows the strip again, and the counter must come
        // back as it was without a new progress call.
        ASSERT_TRUE(g.Click("pause", "PauseBt"));
        ASSERT_TRUE(g.Click("pausemenu", "Return"));
        g.Seconds(1);
        for (auto w : {"curWave", "waveSlash", "totleWave"}) EXPECT_EQ(g.control("pause", w).visible, c.counter) << w;
    }
}

// The photo is taken and the game paused; its button shows where the channel shares photos.
TEST(PauseStrip, PhotoRequestsTheSnapshotAndPauses) {
    for (const char* channel : {"ios_formal", "none"}) {
        SCOPED_TRACE(channel);
        UiKit g;
        g.logic().module<ui::channel>().SetCurChannel(channel);
        g.gl().g_curScene = 3;
        g.kit().ShowFighMenu(1);
        g.Seconds(1);
        const bool shares = std::string(channel) == "ios_formal";
        EXPECT_EQ(g.control("pause", "TakePhto").visible, shares);
        // Without sharing the button is hidden, so there is nothing to click.
        if (!shares) continue;
        ASSERT_TRUE(g.Click("pause", "TakePhto"));
        EXPECT_EQ(g.journal().of("system"), std::vector<std::string>{"1"});
        EXPECT_EQ(g.sounds(ui::uisound.bt_OnPhoto), 1u);
        EXPECT_TRUE(g.host().level().IsPause());
        EXPECT_TRUE(g.shown("pausemenu"));
    }
}

}  // namespace
}  // namespace ck
