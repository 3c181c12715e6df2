#include "logic/ui/pausemenu.h"

#include <gtest/gtest.h>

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
        for (auto b : {"Setting", "ReStart", "Retry"}) EXPECT_TRUE(g.control("pausemenu", b).usable) << b;

        if (byKey) EXPECT_TRUE(g.PressKey(27));
        else EXPECT_TRUE(g.Click("pausemenu", "Return"));
        EXPECT_FALSE(g.shown("pausemenu"));
        for (auto w : {"fight", "figure", "map", "pause"}) EXPECT_TRUE(g.shown(w)) << w;
        EXPECT_FALSE(g.host().level().IsPause());
        EXPECT_TRUE(g.ws().gameInput());
        EXPECT_EQ(g.sounds(ui::uisound.bt_pause_quit), 1u);
        // Greyed until the next showing.
        for (auto b : {"Setting", "ReStart", "Retry"}) EXPECT_FALSE(g.control("pausemenu", b).usable) << b;
    }
}

TEST(PauseMenu, NoRestartInTheBossArena) {
    UiKit g;
    g.gl().g_curScene = 0;
    g.ws().DoModule("pausemenu");
    EXPECT_FALSE(g.control("pausemenu", "ReStart").usable);
    EXPECT_TRUE(g.control("pausemenu", "Retry").usable);
}

}  // namespace
}  // namespace ck
