#include "logic/scripts/levels/town_day.h"

#include <gtest/gtest.h>

#include "headless/sim/world.h"
#include "host/host.h"
#include "logic/scripts/ai.h"
#include "logic/scripts/global.h"
#include "logic/scripts/library.h"
#include "tests/support/prototype_level.h"

namespace ck {
namespace {

using scripts::levels::town_day;

// The crystal takes the box in force, the water stands in its group, and the old route
// points, which have no volumes, steer the enemies that come within their radius.
TEST(town_day, RunsOnTheOldRouteGraph) {
    testing::PrototypeRun p(testing::kTownDay);
    ASSERT_TRUE(p.run.Boot()) << p.run.error();
    const Vector3 box{2, 7, 2};
    p.g.logic().module<scripts::library>().CrystalSize = box;  // left by the level before
    p.run.Enter();
    ASSERT_TRUE(p.run.WaitForStart()) << p.run.error();
    p.g.Frames(1);
    town_day* level = p.level<town_day>();
    ASSERT_NE(level, nullptr);
    auto& world = p.g.host().world();
    ASSERT_NE(level->m_crystal, nullptr);
    EXPECT_EQ(headless::World::state(level->m_crystal).collider, box);
    EXPECT_EQ(world.group(group::kWater), std::vector<Entity*>{level->m_water});
    EXPECT_EQ(world.GetPlayer().GetPos(), level->m_playerPos);
    EXPECT_TRUE(level->m_dts.empty());
    EXPECT_EQ(level->m_music->m_curMsc, "audio/msc_scene2.ogg");
    const auto& places = p.g.logic().module<scripts::ai::ai_town_day>();
    const WaveMgr& waves = level->waveMgr;
    ASSERT_EQ(waves.m_respList.size(), 4u);
    EXPECT_EQ(waves.m_respList[0].m_position, places.PointsEast1);
    EXPECT_EQ(waves.m_respList[1].m_position, places.PointsSouth1);
    EXPECT_TRUE(waves.m_intervalList.empty());
    EXPECT_EQ(waves.m_remainsLimit, std::vector<double>(6, 2));
    auto& routes = p.g.logic().module<scripts::ai::ai>();
    EXPECT_EQ(routes.AIPoints.size(), 16u);
    // The first from the north stands on East1 and is steered on to East2.
    Enemy* first = nullptr;
    for (int i = 0; i < 120 * 30 && !first; ++i) {
        p.g.Frames(1);
        for (Entity* e : world.group(group::kEnemy))
            if (e->GetPos().Distance(places.PointsEast1) < 3) first = dynamic_cast<Enemy*>(e);
    }
    ASSERT_NE(first, nullptr);
    p.g.Frames(1);
    EXPECT_TRUE(first->IsTriggerLevel(1));
    EXPECT_EQ(headless::World::state(first).goal, places.PointsEast2);
}

// The defender holds the prototype's crystal; the idle player falls to its enemies.
TEST(town_day, PlaysToAnOutcomeWithTheAgents) {
    struct Case {
        const char* agent;
        play::Outcome outcome;
    };
    for (const Case& c : {Case{"defender", play::Outcome::Victory}, Case{"idle", play::Outcome::DeathDefeat}}) {
        SCOPED_TRACE(c.agent);
        testing::PrototypeRun p(testing::kTownDay, c.agent);
        ASSERT_TRUE(p.run.Boot()) << p.run.error();
        p.run.Enter();
        const play::PlayResult r = p.run.PlayToEnd();
        EXPECT_EQ(r.outcome, c.outcome) << play::FormatResult(r);
    }
}

}  // namespace
}  // namespace ck
