// The road a player takes from start-up into a level: the start menu, the camera
// move, the timed load, the loading screen's tap, and the HUD over a running level.
#include <gtest/gtest.h>

#include "host/interactive_entity.h"
#include "logic/core/game.h"
#include "logic/scripts/actor_callback.h"
#include "logic/scripts/global.h"
#include "logic/scripts/levels/level_table.h"
#include "tests/support/headless_game.h"

namespace ck {
namespace {

TEST(PlayerRoad, FromStartMenuIntoTheFirstAcademyLevel) {
    testing::HeadlessGame g;
    g.Boot();
    g.Frames(150);  // logos, then the main menu
    ASSERT_TRUE(g.Visible("mainmenu"));

    g.EnterLevel(2, 1);
    g.Seconds(2);

    size_t loads = 0;
    for (const auto& s : g.journal().of("scene")) loads += s.starts_with("loaded 2 1") ? 1 : 0;
    ASSERT_EQ(loads, 1u);
    EXPECT_TRUE(g.Visible("loading"));
    EXPECT_TRUE(g.host().level().IsPause());  // the level waits for the tap
    EXPECT_EQ(g.host().world().GetPlayer().GetScriptCallback(), g.logic().module<scripts::actor_callback>().PlayerCallback());

    ASSERT_TRUE(g.Click("loading", "ClickBt"));
    EXPECT_FALSE(g.host().level().IsPause());
    EXPECT_FALSE(g.Visible("loading"));
    for (const char* hud : {"fight", "figure", "map"}) {
        SCOPED_TRACE(hud);
        EXPECT_TRUE(g.Visible(hud));
    }
    auto scripts = g.host().world().group(group::kLevelScript);
    ASSERT_EQ(scripts.size(), 1u);
    auto* entity = dynamic_cast<ScriptEntity*>(scripts[0]);
    ASSERT_NE(entity, nullptr);
    EXPECT_EQ(entity->GetName(), "level2");
    auto* level = dynamic_cast<scripts::LevelScriptTable*>(g.logic().table(entity->GetModulePath()));
    ASSERT_NE(level, nullptr);
    double updates = level->m_updateCount;
    g.Frames(10);
    EXPECT_EQ(level->m_initCount, 1);
    EXPECT_EQ(level->m_updateCount, updates + 10);
}

}  // namespace
}  // namespace ck
