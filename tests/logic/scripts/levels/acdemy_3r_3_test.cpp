#include "logic/scripts/levels/acdemy_3r_3.h"

#include <gtest/gtest.h>

#include "logic/core/game.h"
#include "logic/scripts/levels/level_table.h"
#include "logic/scripts/levels/acdemy_3r_1.h"
#include "tests/support/headless_game.h"

namespace ck {
namespace {

using scripts::levels::Acdemy3rStory;

// Of the map's levels only the third has its tower sites before its Init; the others
// empty them when their module runs.
TEST(Acdemy3r3, ItsModuleWritesTheTowerSitesAtLoad) {
    testing::HeadlessGame g;
    g.Boot();
    auto& levels = g.logic().module<scripts::LevelTables>();
    levels.dt_pos = {{1, 2, 3}};
    ASSERT_NE(levels.Make(scripts::levels::acdemy_3r_3::kPath), nullptr);
    ASSERT_EQ(levels.dt_pos.size(), 10u);
    for (size_t k = 0; k < 10; ++k) EXPECT_EQ(levels.dt_pos[k], Acdemy3rStory::TowerSites()[k]);
    ASSERT_NE(levels.Make(scripts::levels::acdemy_3r_1::kPath), nullptr);
    EXPECT_TRUE(levels.dt_pos.empty());
    levels.Drop();
}

}  // namespace
}  // namespace ck
