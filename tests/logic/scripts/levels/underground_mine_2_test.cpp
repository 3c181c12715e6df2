// The mine's second level: its first evil tank, its rail drawn on every play and its
// show on a first run; every other message goes without effect.
#include "logic/scripts/levels/underground_mine_2.h"

#include <gtest/gtest.h>

#include "tests/support/mine_level.h"

namespace ck {
namespace {

using scripts::levels::underground_mine_2;
using testing::MineLevel;
using testing::Sim;

TEST(underground_mine_2, TheEvilTankTakesTheSecondRailBelowAnEvenDraw) {
    struct Case {
        double draw;
        double unlock;  // 14 a first run, 15 a replay: the draw is made either way
        const char* rail;
    } cases[] = {{0.49, 14, "RailTrack2"}, {0.5, 14, "RailTrack1"}, {0.49, 15, "RailTrack2"}, {0.5, 15, "RailTrack1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draw);
        SCOPED_TRACE(c.unlock);
        MineLevel m(2, c.unlock);
        auto& t = m.level<underground_mine_2>();
        m.g.host().random().script({c.draw});
        t.OnEvilTankMsg();
        EXPECT_EQ(m.g.host().random().scriptedLeft(), 0u);
        ASSERT_NE(t.m_fistEvil, nullptr);
        EXPECT_EQ(Sim(t.m_fistEvil).rail, c.rail);
        EXPECT_EQ(Sim(t.m_fistEvil).Class(), EnemyClass::Carrier);
        EXPECT_EQ(t.m_fistEvil->GetPos(), m.sphere("AIPoints14"));
    }
}

TEST(underground_mine_2, FirstRunShowsTheEvilTank) {
    MineLevel m(2, 14);
    auto& t = m.level<underground_mine_2>();
    ASSERT_TRUE(m.FramesUntil([&] { return t.m_fistEvil != nullptr; }));
    // Step 1 only past a second, not on the next frame.
    m.g.Frames(4);
    EXPECT_TRUE(m.input());
    m.g.Frames(1);
    EXPECT_FALSE(m.input());
    EXPECT_TRUE(m.movie());
    m.g.Frames(4);
    EXPECT_NE(m.camera(), t.m_fistEvil);
    m.g.Frames(1);
    EXPECT_EQ(m.camera(), t.m_fistEvil);
    m.g.Frames(16);
    EXPECT_EQ(m.camera(), t.m_fistEvil);
    m.g.Frames(1);
    EXPECT_EQ(m.camera(), m.player());
    EXPECT_FALSE(m.input());
    m.g.Frames(1);
    EXPECT_TRUE(m.input());
    EXPECT_FALSE(m.movie());
    EXPECT_TRUE(t.m_bShowEvil);
    EXPECT_EQ(t.m_step, 1);
}

TEST(underground_mine_2, AReplayShowsNothing) {
    MineLevel m(2, 15);
    auto& t = m.level<underground_mine_2>();
    ASSERT_TRUE(m.FramesUntil([&] { return t.m_fistEvil != nullptr; }));
    for (int i = 0; i < 40; ++i) {
        m.g.Frames(1);
        ASSERT_TRUE(m.input());
        EXPECT_FALSE(m.movie());
    }
    EXPECT_FALSE(t.m_bShowEvil);
}

// Its list's "msg_boss" brings no boss and holds nothing.
TEST(underground_mine_2, ItsBossMessageIsClearedWithoutEffect) {
    MineLevel m(2, 15);
    auto& t = m.level<underground_mine_2>();
    const double before = m.g.host().world().GetEnemyCount();
    t.m_msg = Value("msg_boss");
    m.g.Frames(1);
    EXPECT_TRUE(t.m_msg.isNil());
    EXPECT_TRUE(t.m_bWaveOn);
    EXPECT_LE(m.g.host().world().GetEnemyCount(), before + 1);  // at most the evil tank's own tick
    for (Entity* e : m.g.host().world().group(group::kEnemy))
        EXPECT_NE(Sim(e).Class(), EnemyClass::TrollMine);
}

// At difficulty 0 point 2's first group is made of trends only: its ticks make nothing,
// yet it takes them and the release of slot 2 follows.
TEST(underground_mine_2, ATrendOnlyGroupAtDifficultyZeroSpawnsNothingButTakesItsTicks) {
    MineLevel m(2, 15);
    auto& t = m.level<underground_mine_2>();
    const Vector3 south = m.sphere("AIPoints2");
    bool spawnedThere = false;
    ASSERT_TRUE(m.FramesUntil([&] {
        for (Entity* e : m.g.host().world().group(group::kEnemy))
            if (e->GetPos().Distance(south) < 3) spawnedThere = true;
        return t.m_waveMgr.m_waveIndex >= 3;  // slot 2 released
    }));
    EXPECT_FALSE(spawnedThere);
    EXPECT_EQ(t.m_waveMgr.m_respList[1].m_waveIndex, 2);
}

}  // namespace
}  // namespace ck
