#include "logic/scripts/levels/fireland_01.h"

#include <gtest/gtest.h>

#include <string_view>

#include "headless/sim/world.h"
#include "host/host.h"
#include "logic/scripts/actor_callback.h"
#include "logic/scripts/global.h"
#include "tests/support/prototype_level.h"

namespace ck {
namespace {

using scripts::levels::fireland_01;

// The prototype as written would lose at once (a crystal of no hit points), run its waves
// unprepared and keep the player of the level before; its safe form starts as a level does.
TEST(fireland_01, StartsPreparedAfterADeathInTheLevelBefore) {
    testing::PrototypeRun p(testing::kFireland);
    ASSERT_TRUE(p.run.Boot()) << p.run.error();
    auto& callback = *p.g.logic().module<scripts::actor_callback>().PlayerCallback();
    callback.m_bDead = true;  // died in the level before, the revive offer still up
    callback.m_bShowRevive = true;
    p.g.logic().global().g_levelGold = 77;
    p.run.Enter();
    ASSERT_TRUE(p.run.WaitForStart()) << p.run.error();
    p.g.Frames(1);
    fireland_01* level = p.level<fireland_01>();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(p.g.logic().global().g_curLevelEntity, level);
    EXPECT_EQ(p.g.logic().global().g_levelGold, 0);
    EXPECT_FALSE(callback.m_bDead);
    EXPECT_FALSE(callback.m_bShowRevive);
    // The menu parked the player with its logic paused: here it plays.
    Player& player = p.g.host().world().GetPlayer();
    EXPECT_EQ(player.GetPos(), fireland_01::kPlayerPos);
    EXPECT_FALSE(headless::World::state(&player).frozen);
    // A bare crystal, but with its hit points.
    ASSERT_NE(level->m_crystal, nullptr);
    EXPECT_EQ(level->m_crystal->GetPos(), fireland_01::kCrystalPos);
    EXPECT_EQ(headless::World::state(level->m_crystal).attribute, "crystal");
    EXPECT_EQ(level->m_crystal->GetCurHP(), level->m_crystal->GetMaxHP());
    EXPECT_EQ(headless::World::state(level->m_crystal).callback, nullptr);
    EXPECT_EQ(p.g.host().world().group(group::kCrystal), std::vector<Entity*>{level->m_crystal});
    EXPECT_TRUE(level->m_dts.empty());
    // Three points of three waves, released at the default pace.
    const WaveMgr& waves = level->waveMgr;
    EXPECT_EQ(&waves, &level->m_waveMgr);
    ASSERT_EQ(waves.m_respList.size(), 3u);
    for (const RespawnPoint& point : waves.m_respList) {
        SCOPED_TRACE(point.m_name);
        ASSERT_EQ(point.m_list.size(), 9u);
        for (size_t k : {2u, 5u, 8u}) EXPECT_TRUE(point.m_list[k].isOver());
        EXPECT_EQ(point.m_list[7].group, (std::vector<SpawnEntry>{"troll", "dw"}));
    }
    EXPECT_EQ(waves.m_waveSum, 3);
    EXPECT_TRUE(waves.m_intervalList.empty());
    EXPECT_EQ(waves.m_remainsLimit, std::vector<double>(8, 2));
    EXPECT_FALSE(waves.m_bLose);
}

// With the starting pet at its side the defender holds a bare crystal against three
// far-apart points; the idle does not.
TEST(fireland_01, PlaysToAnOutcomeWithTheAgents) {
    for (const char* agent : {"defender", "idle"}) {
        SCOPED_TRACE(agent);
        const bool held = std::string_view(agent) == "defender";
        testing::PrototypeRun p(testing::kFireland, agent);
        ASSERT_TRUE(p.run.Boot()) << p.run.error();
        p.run.Enter();
        const play::PlayResult r = p.run.PlayToEnd();
        EXPECT_EQ(r.outcome, held ? play::Outcome::Victory : play::Outcome::CrystalDefeat) << play::FormatResult(r);
        EXPECT_GT(r.kills, 0);
    }
}

}  // namespace
}  // namespace ck
