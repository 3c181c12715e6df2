// Scene loads under the orders a player (or a developer) can cause.
#include <gtest/gtest.h>

#include "logic/GameEntry.h"
#include "logic/core/game.h"
#include "logic/scripts/global.h"
#include "logic/ui/loading.h"
#include "logic/ui/selectsence.h"
#include "tests/support/headless_game.h"

namespace ck {
namespace {

using testing::HeadlessGame;

struct Loads : HeadlessGame {
    Loads() : HeadlessGame(testing::WithFrameTime(0.25), {.developer = true}) {
        Boot();
        Frames(20);  // the start menu and its logo
    }
    scripts::global& gl() { return logic().global(); }
    void request(double scene, double level) {
        gl().g_curScene = scene;
        gl().g_curLevel = level;
        gl().g_bLoading = true;
    }
};

// A developer quick start while the loading screen still waits for its tap: the
// next load's screen takes a tap only once that load has finished.
TEST(Loads, LoadingTapWaitsForTheLoadItShows) {
    Loads g;
    g.request(2, 1);
    g.Frames(10);
    ASSERT_TRUE(g.Visible("loading"));
    g.logic().CallFunction("TestLevel", {});
    g.Frames(1);  // StartLoad: the loading screen is up again, the scene not loaded yet
    ASSERT_TRUE(g.Visible("loading"));
    g.logic().CallTable("loading", "OnClick", {});
    EXPECT_TRUE(g.Visible("loading"));
    EXPECT_FALSE(g.Visible("fight"));
    g.Frames(2);
    g.logic().CallTable("loading", "OnClick", {});
    EXPECT_FALSE(g.Visible("loading"));
    EXPECT_TRUE(g.Visible("fight"));
    EXPECT_FALSE(g.host().level().IsPause());
}

}  // namespace
}  // namespace ck
