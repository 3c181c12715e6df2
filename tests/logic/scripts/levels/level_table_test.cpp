#include "logic/scripts/levels/level_table.h"

#include <gtest/gtest.h>

#include "logic/core/game.h"
#include "logic/scripts/global.h"
#include "logic/scripts/library.h"
#include "tests/support/headless_game.h"
#include "tests/support/held_waves.h"

namespace ck {
namespace {

// A module's load sets its globals each time it runs; a module that leaves one keeps
// what the last module left, from level to level.
TEST(LevelTables, ModuleLoadSetsItsGlobalsOnEveryVisit) {
    testing::HeadlessGame g;
    auto& levels = g.logic().module<scripts::LevelTables>();
    auto& size = g.logic().module<scripts::library>().CrystalSize;
    const Vector3 startUp{1.5, 5, 1.5}, large{3, 5, 3};
    struct Step {
        const char* path;
        Vector3 crystal;
        bool sitesEmptied;
    } steps[] = {
        {"scripts/levels/town_day", startUp, true},  // no battle map has run yet
        {"scripts/levels/town_night", startUp, true},
        {"scripts/levels/acdemy_1r_1", large, true},
        {"scripts/levels/town_night_chl", large, true},  // keeps the box in force
        {"scripts/levels/colosseum_1", large, false},
        {"scripts/uiscene/mmn_startmenu", large, false},
        {"scripts/levels/underground_mine_tro", large, true},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.path);
        levels.dt_pos = {{1, 1, 1}};
        ASSERT_NE(levels.Make(s.path), nullptr);
        EXPECT_EQ(size, s.crystal);
        EXPECT_EQ(levels.dt_pos.empty(), s.sitesEmptied);
        EXPECT_EQ(levels.current()->modulePath(), s.path);
        EXPECT_TRUE(g.logic().HasTable(s.path));
    }
}

// One table at a time, reachable by its path only while its visit lasts.
TEST(LevelTables, OneVisitAtATime) {
    testing::HeadlessGame g;
    auto& levels = g.logic().module<scripts::LevelTables>();
    auto& global = g.logic().global();
    levels.Make("scripts/levels/town_2r_1");
    global.g_curLevelEntity = levels.current();
    levels.Make("scripts/levels/town_2r_2");
    EXPECT_FALSE(g.logic().HasTable("scripts/levels/town_2r_1"));
    EXPECT_EQ(global.g_curLevelEntity, nullptr);
    global.g_curLevelEntity = levels.current();
    levels.Drop();
    EXPECT_EQ(levels.current(), nullptr);
    EXPECT_EQ(global.g_curLevelEntity, nullptr);
    EXPECT_FALSE(g.logic().HasTable("scripts/levels/town_2r_2"));
    // A path that names no level module makes nothing.
    EXPECT_EQ(levels.Make("scripts/levels/nosuch"), nullptr);
    EXPECT_TRUE(g.journal().contains("print", "no level module scripts/levels/nosuch"));
}

// While a level holds its waves off, its timer runs on; a death without a revive still
// reaches the defeat screen within the frame, and a held level stays held after it.
TEST(LevelTables, DeathDuringAHoldReachesItsDefeat) {
    testing::HeadlessGame g(testing::WithFrameTime(0.25));
    g.logic().host().ui().LoadFile("ui/ui.lyt");
    testing::TestLevel level(g.logic());
    level.m_crystal = g.logic().module<scripts::library>().addCrystal({0, 0, 0});
    testing::HoldWaves(level.m_waveMgr);
    level.m_waveMgr.reset(&level);
    level.WaveSwitch(false);
    for (int i = 0; i < 8; ++i) g.Frames(1), level.UpdateWavesAndTowers();
    EXPECT_EQ(level.m_levelTimer, 2);
    EXPECT_EQ(level.m_waveMgr.m_beginStep, 1);  // the begin sequence stood still
    g.logic().global().SendGlobalMsg("msg_dielose");
    g.Frames(1);
    level.UpdateWavesAndTowers();
    EXPECT_TRUE(g.Visible("losemenu"));
    EXPECT_TRUE(level.m_waveMgr.m_bLoseDie);
    EXPECT_FALSE(level.m_bWaveOn);
    g.Frames(1);
    level.UpdateWavesAndTowers();
    EXPECT_FALSE(level.m_bWaveOn);
}

}  // namespace
}  // namespace ck
