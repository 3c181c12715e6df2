#include "logic/scripts/levels/prototype_level.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "logic/GameEntry.h"
#include "logic/scripts/levels/town_2r_1.h"
#include "tests/support/prototype_level.h"

namespace ck {
namespace {

// Nothing in the game leads to either prototype: the scene list, the scene files and the
// scene and level numbers that the menus and the quick start set all name other modules.
// The level list keeps both, so that a test entry can reach them.
TEST(PrototypeLevels, NoSceneListOrMenuNamesThem) {
    for (const testing::Prototype& p : {testing::kFireland, testing::kTownDay}) {
        SCOPED_TRACE(p.path);
        const std::string module(p.path.substr(p.path.rfind('/') + 1));
        EXPECT_TRUE(scripts::LevelTables::Factories().count(p.path));
        for (const auto& [scene, row] : GameEntry::Scripts())
            for (const auto& [level, path] : row) EXPECT_NE(path, p.path) << scene << " " << level;
        for (const auto& [scene, file] : GameEntry::LevelFile()) EXPECT_EQ(file.find(module), std::string::npos);
        EXPECT_EQ(GameEntry::LevelFile().count(7), 0u);  // no seventh map, of fire or any other
        for (double scene = -1; scene <= 8; ++scene)
            for (double level = -4; level <= 4; ++level)
                if (const std::string* path = GameEntry::ScriptOf(scene, level)) {
                    EXPECT_NE(*path, p.path);
                }
    }
    // The slot a test lists town_day at loads its own module when the test does not.
    testing::HeadlessGame g;
    play::LevelPlay run(g.host(), g.logic(), {.scene = 3, .level = 1, .agent = "idle"});
    ASSERT_TRUE(run.Boot()) << run.error();
    run.Enter();
    ASSERT_TRUE(run.WaitForStart()) << run.error();
    EXPECT_NE(dynamic_cast<scripts::levels::town_2r_1*>(g.logic().module<scripts::LevelTables>().current()), nullptr);
}

// The level timer counts whole seconds: at 0.4 s a frame it steps by one on every third
// frame, and the fifths above the second are lost (2 after 2.4 s, 3 after 3.6 s).
TEST(PrototypeLevels, TimerCountsWholeSeconds) {
    for (const testing::Prototype& p : {testing::kFireland, testing::kTownDay}) {
        SCOPED_TRACE(p.path);
        testing::PrototypeRun run(p, "idle", testing::WithFrameTime(0.4));
        ASSERT_TRUE(run.Start()) << run.run.error();
        auto* level = dynamic_cast<scripts::levels::PrototypeLevel*>(run.g.logic().module<scripts::LevelTables>().current());
        ASSERT_NE(level, nullptr);
        for (int i = 0; i < 12; ++i) {
            run.g.Frames(1);
            EXPECT_EQ(level->m_levelTimer, std::floor(level->m_updateCount / 3)) << level->m_updateCount;
        }
        EXPECT_GE(level->m_updateCount, 12);
    }
}

}  // namespace
}  // namespace ck
