#include "logic/ui/pause.h"

#include <gtest/gtest.h>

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
    g.logic().module<ui::market>().SetShowRevive(true);
    ASSERT_TRUE(g.Click("pause", "PauseBt"));
    EXPECT_EQ(g.sounds(ui::uisound.bt_pause), 1u);
    EXPECT_FALSE(g.logic().module<ui::market>().m_bShowRevive);
    for (auto w : {"fight", "figure", "map", "pause"}) EXPECT_FALSE(g.shown(w)) << w;
    EXPECT_TRUE(g.shown("pausemenu"));
    EXPECT_TRUE(g.host().level().IsPause());
    EXPECT_FALSE(g.ws().gameInput());
}

// Escape on the strip pauses a running level only.
TEST(PauseStrip, BackKeyOnlyWhileTheLevelRuns) {
    for (bool paused : {false, true}) {
        SCOPED_TRACE(paused);
        UiKit g;
        g.ws().ShowWindow("pause", true);
        if (paused) g.host().level().Pause();
        EXPECT_TRUE(g.PressKey(27));
        EXPECT_EQ(g.shown("pausemenu"), !paused);
        EXPECT_EQ(g.sounds(ui::uisound.bt_pause), paused ? 0u : 1u);
    }
}

}  // namespace
}  // namespace ck
