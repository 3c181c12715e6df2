#include "logic/scripts/uiscene/mmn_drawingroom.h"

#include <gtest/gtest.h>

#include "headless/sim/entities.h"
#include "logic/core/game.h"
#include "logic/scripts/global.h"
#include "logic/scripts/library.h"
#include "tests/support/headless_game.h"
#include "tests/support/unlisted_level.h"

namespace ck {
namespace {

// The variant stands player and crystal in the scene, sets its music without starting
// it, and leaves the current level as it was.
TEST(MenuDrawingroom, StandsPlayerAndCrystalInTheSceneAndStartsNoMusic) {
    testing::HeadlessGame g;
    g.Boot();
    g.Frames(2);
    size_t music = g.journal().of("music").size();
    auto* room = dynamic_cast<scripts::uiscene::mmn_drawingroom*>(
        testing::EnterUnlistedLevel(g, scripts::uiscene::mmn_drawingroom::kPath));
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->m_initCount, 1);
    EXPECT_EQ(g.logic().global().g_curLevelEntity, nullptr);  // the load cleared it and the variant names none
    EXPECT_EQ(g.host().world().GetPlayer().GetPos(), Vector3(5.08, 4.09, -48.04));
    ASSERT_NE(room->m_crystal, nullptr);
    EXPECT_EQ(room->m_crystal->GetPos(), Vector3(0.42, 9.99, -2.99));
    EXPECT_EQ(room->m_touchIcon->GetPos(), Vector3(0.42, 14.99, -2.99));
    EXPECT_TRUE(g.journal().contains("camera", "lookat (0,35,-35) (0,0,0)"));
    EXPECT_EQ(g.journal().of("music").size(), music);
    EXPECT_EQ(room->m_music->m_mscList.at("bgm"), "audio/msc_drawingroom.ogg");
    EXPECT_TRUE(g.logic().hasFunction("OnStartClicked"));
}

}  // namespace
}  // namespace ck
