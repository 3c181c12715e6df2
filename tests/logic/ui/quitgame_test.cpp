#include "logic/ui/quitgame.h"

#include <gtest/gtest.h>

#include "logic/ui/restartconfirm.h"
#include "logic/ui/uisound.h"
#include "tests/support/headless_game.h"

namespace ck {
namespace {

// A story level of scene 4 played from the start menu, past the loading screen's tap,
// with the potion lesson done, then paused.
struct PausedLevel : testing::HeadlessGame {
    PausedLevel() {
        Boot();
        logic().global().g_bDrugTeach = true;
        Frames(150);
        EnterLevel(4, 1);
        Seconds(6);
        EXPECT_TRUE(Click("loading", "ClickBt"));
        Seconds(1);
        EXPECT_TRUE(Click("pause", "PauseBt"));
    }
    size_t loadsOf(const std::string& what) {
        size_t n = 0;
        for (const auto& s : host().level().loaded) n += s.starts_with(what) ? 1 : 0;
        return n;
    }
};

// Quit: the start menu loads without a camera move and opens on the scene select; OK is silent.
TEST(QuitDialog, OkLoadsTheStartMenuOnTheSceneSelect) {
    PausedLevel g;
    ASSERT_TRUE(g.Click("pausemenu", "Retry"));
    const size_t sounds = g.journal().of("sound").size();
    const size_t cameras = g.journal().of("camera").size();
    ASSERT_TRUE(g.Click("quitgame", "Ok"));
    EXPECT_EQ(g.journal().of("sound").size(), sounds);
    EXPECT_FALSE(g.host().level().IsPause());
    EXPECT_TRUE(g.host().windows().gameInput());
    for (auto w : {"quitgame", "crystaladd", "fight", "pause"}) EXPECT_FALSE(g.Visible(w)) << w;
    EXPECT_EQ(g.journal().of("camera").size(), cameras);
    g.Seconds(8);
    EXPECT_EQ(g.loadsOf("1 1"), 2u);
    EXPECT_TRUE(g.Visible("selectsence"));
}

// Restart loads the running level again; its start reopens the potion drawer.
TEST(RestartDialog, OkReloadsTheSameLevel) {
    PausedLevel g;
    ASSERT_TRUE(g.Click("pausemenu", "ReStart"));
    EXPECT_TRUE(g.Visible("restartconfirm"));
    ASSERT_TRUE(g.Click("restartconfirm", "Ok"));
    for (auto w : {"pausemenu", "restartconfirm", "crystaladd"}) EXPECT_FALSE(g.Visible(w)) << w;
    EXPECT_FALSE(g.host().level().IsPause());
    g.Seconds(6);
    EXPECT_EQ(g.loadsOf("4 1"), 2u);
    EXPECT_TRUE(g.Visible("loading"));
    ASSERT_TRUE(g.Click("loading", "ClickBt"));
    EXPECT_TRUE(g.Visible("itemlist"));
}

}  // namespace
}  // namespace ck
