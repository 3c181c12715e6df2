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

// A quit to the start menu asked for after the scene file was requested is absorbed
// by that load: the battle level that loads must still get its loading screen and no
// scene select, and the globals must name the scene that is there.
TEST(Loads, RequestAbsorbedByARunningLoadLeavesTheLoadedSceneConsistent) {
    Loads g;
    auto& select = dynamic_cast<ui::selectsence&>(*g.logic().table("selectsence"));
    g.request(2, 1);
    g.Frames(10);
    g.logic().CallTable("loading", "OnClick", {});  // play has started once
    g.request(3, 2);
    g.Frames(5);  // step 1: town_2r is requested
    ASSERT_EQ(g.logic().gameEntry().m_step, 2);
    g.request(1, 1);  // absorbed
    g.Frames(10);
    EXPECT_TRUE(g.journal().contains("scene", "loaded 3 2 as level4"));
    EXPECT_FALSE(g.gl().g_bLoading);
    EXPECT_EQ(select.m_preScenceCalls, 0);
    EXPECT_FALSE(g.Visible("selectsence"));
    EXPECT_TRUE(g.Visible("loading"));
    EXPECT_EQ(g.gl().g_curScene, 3);
    EXPECT_EQ(g.gl().g_curLevel, 2);
}

}  // namespace
}  // namespace ck
