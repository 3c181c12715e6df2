#include "logic/scripts/uiscene/mmn_startmenu_cs.h"

#include <gtest/gtest.h>

#include "logic/core/game.h"
#include "logic/scripts/global.h"
#include "tests/support/headless_game.h"

namespace ck {
namespace {

// Scene 1 with level 2: every window hidden, the camera on the two curves, the player
// parked, the menu track on; the show runs until another scene loads.
TEST(StartMenuShow, HidesEveryWindowAndFliesAlongTheTwoCurves) {
    testing::HeadlessGame g;
    g.Boot();
    g.Frames(2);
    auto& gl = g.logic().global();
    g.host().windows().ShowWindow("map", true);
    gl.g_curScene = 1;
    gl.g_curLevel = 2;
    gl.g_bLoading = true;
    g.Seconds(2);
    auto* show = dynamic_cast<scripts::uiscene::mmn_startmenu_cs*>(g.logic().module<scripts::LevelTables>().current());
    ASSERT_NE(show, nullptr);
    EXPECT_EQ(gl.g_curLevelEntity, nullptr);  // left as the load left it
    EXPECT_FALSE(g.Visible("map"));
    EXPECT_EQ(g.host().world().GetPlayer().GetPos(), Vector3(5.08, -40000.09, -48.04));
    EXPECT_EQ(g.host().global().music(), "audio/msc_main.ogg");
    for (const char* line : {"switch Camera_1", "type 7", "spline source HermiteCurve_1", "spline target HermiteCurve_2"})
        EXPECT_TRUE(g.journal().contains("camera", line)) << line;
    ASSERT_NE(show->m_camera, nullptr);
    ASSERT_NE(show->m_target, nullptr);
    Vector3 before = show->m_camera->GetPos();
    g.Frames(10);
    EXPECT_NE(show->m_camera->GetPos(), before);
    EXPECT_EQ(show->m_updateCount > 10, true);
}

}  // namespace
}  // namespace ck
