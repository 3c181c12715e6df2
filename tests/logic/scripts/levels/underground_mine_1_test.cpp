// The mine's story levels: what the three share, and level 1's first tank, its boss show
// and the boss's health gate.
#include "logic/scripts/levels/underground_mine_1.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "logic/scripts/actor_callback_carriers.h"
#include "logic/scripts/ai/ai_underground_mine.h"
#include "logic/scripts/levels/underground_mine_3.h"
#include "logic/scripts/moneycontrol.h"
#include "tests/support/mine_level.h"

namespace ck {
namespace {

using scripts::levels::underground_mine_1;
using scripts::levels::underground_mine_3;
using testing::MineLevel;
using testing::Sim;

struct Presets {
    double level;
    int site1;
    const char* element1;
    int site2;
    const char* element2;
};

class MineStory : public ::testing::TestWithParam<Presets> {};

TEST_P(MineStory, InitSetsUpTheMap) {
    const Presets& l = GetParam();
    testing::HeadlessGame g;
    play::LevelPlay run(g.host(), g.logic(), {.scene = 6, .level = l.level, .agent = "idle"});
    ASSERT_TRUE(run.Boot()) << run.error();
    g.logic().global().g_dtPoint = 7;  // what the previous level left
    run.Enter();
    ASSERT_TRUE(run.WaitForStart()) << run.error();
    auto& t = dynamic_cast<scripts::levels::MineStory&>(*g.logic().module<scripts::LevelTables>().current());
    auto& host = g.host();

    EXPECT_EQ(g.logic().global().g_curLevelEntity, &t);
    EXPECT_EQ(g.logic().global().g_dtPoint, 7);
    EXPECT_EQ(host.global().camera().eye, Vector3(19, 43, -34));
    EXPECT_EQ(host.world().player().GetPos(), Vector3(-29.76, -4.91, -38.74));
    EXPECT_EQ(host.world().player().lightDir, Vector3(40, 80, -26));
    ASSERT_NE(t.m_crystal, nullptr);
    EXPECT_EQ(t.m_crystal->GetPos(), Vector3(-19.74, -4.16, -35.95));
    EXPECT_EQ(headless::World::state(t.m_crystal).collider, Vector3(3, 5, 3));
    EXPECT_EQ(host.global().music(), "audio/msc_scene.ogg");
    ASSERT_NE(t.m_music, nullptr);
    EXPECT_EQ(t.m_music->m_mscList.at("boss"), "audio/msc_sceneboss2.ogg");

    ASSERT_EQ(t.m_dts.size(), 10u);
    for (size_t k = 0; k < 10; ++k) {
        EXPECT_EQ(g.logic().module<scripts::LevelTables>().dt_pos[k], scripts::ai::kMineTowerSites[k]);
        const bool preset = static_cast<int>(k) + 1 == l.site1 || static_cast<int>(k) + 1 == l.site2;
        EXPECT_EQ(t.m_dts[k]->m_curLv, preset ? 2 : 0) << "site " << k + 1;
    }
    EXPECT_EQ(t.m_dts[l.site1 - 1]->m_element, l.element1);
    EXPECT_EQ(t.m_dts[l.site2 - 1]->m_element, l.element2);

    const WaveMgr& w = t.m_waveMgr;
    ASSERT_EQ(w.m_respList.size(), 3u);
    const char* names[] = {"northPoint", "southPoint", "southPoint"};
    const char* spheres[] = {"AIPoints1", "AIPoints2", "AIPoints14"};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(w.m_respList[i].m_name, names[i]);
        EXPECT_EQ(w.m_respList[i].m_position, host.global().GetSpherePos(spheres[i]));
    }
    EXPECT_EQ(w.m_waveInterval, 90);
    const auto& money = g.logic().module<scripts::MoneyControl>();
    EXPECT_EQ(money.m_TotalPoint, w.GetEnemyPoints());
    EXPECT_EQ(money.m_DropRate, 0.3);
}

INSTANTIATE_TEST_SUITE_P(Mine, MineStory,
                         ::testing::Values(Presets{1, 8, "lightning", 9, "ice"}, Presets{2, 2, "fire", 6, "ice"},
                                           Presets{3, 2, "lightning", 3, "ice"}),
                         [](const ::testing::TestParamInfo<Presets>& info) {
                             return "level" + std::to_string(static_cast<int>(info.param.level));
                         });

// The tank, once "msg_tank" has made it.
struct FirstTank {
    explicit FirstTank(MineLevel& m) : t(m.level<underground_mine_1>()) {
        EXPECT_TRUE(m.FramesUntil([&] { return t.m_fistWagon != nullptr; }));
        EXPECT_TRUE(t.m_fistWagonCb);
        if (!t.m_fistWagon || !t.m_fistWagonCb) return;
        wagon = &Sim(t.m_fistWagon);
        cannon = t.m_fistWagonCb->m_seat1;
    }
    double range() const { return headless::World::state(cannon).detectRange; }
    underground_mine_1& t;
    headless::HEnemy* wagon = nullptr;
    Entity* cannon = nullptr;
};

TEST(underground_mine_1, FirstRunShowsTheFirstTankStepByStep) {
    MineLevel m(1, 13);
    FirstTank tank(m);
    ASSERT_NE(tank.wagon, nullptr);
    auto& t = tank.t;
    const double made = m.time();
    EXPECT_TRUE(t.FirstRun());
    EXPECT_EQ(tank.wagon->rail, "RailTrack2");
    EXPECT_LT(tank.wagon->GetPos().Distance(m.sphere("AIPoints14")), 2);  // a frame's run from it
    ASSERT_NE(t.m_fistWagonCb->m_seat2, nullptr);
    ASSERT_NE(t.m_fistWagonCb->m_seat3, nullptr);
    EXPECT_EQ(headless::World::state(t.m_fistWagonCb->m_seat2).attribute, "gbl_ac_fire");
    EXPECT_EQ(headless::World::state(t.m_fistWagonCb->m_seat3).attribute, "gbl_ac_fire");
    EXPECT_EQ(tank.range(), 4);
    EXPECT_TRUE(tank.wagon->covered);
    EXPECT_TRUE(m.input());

    // Step 1 on the next frame, step 2 past 1 s, step 3 past 4 s more, step 4 the frame after.
    m.g.Frames(1);
    EXPECT_FALSE(m.input());
    EXPECT_TRUE(m.movie());
    EXPECT_TRUE(headless::World::state(m.player()).frozen);
    m.g.Frames(4);  // 1 s
    EXPECT_NE(m.camera(), t.m_fistWagon);
    m.g.Frames(1);
    EXPECT_EQ(m.camera(), t.m_fistWagon);
    m.g.Frames(16);  // 4 s
    EXPECT_EQ(m.camera(), t.m_fistWagon);
    m.g.Frames(1);
    EXPECT_EQ(m.camera(), m.player());
    EXPECT_FALSE(m.input());
    m.g.Frames(1);
    EXPECT_TRUE(m.input());
    EXPECT_FALSE(m.movie());
    EXPECT_FALSE(headless::World::state(m.player()).frozen);
    EXPECT_EQ(tank.range(), 200);
    EXPECT_FALSE(tank.wagon->covered);
    EXPECT_TRUE(t.m_bShowWagon);
    EXPECT_EQ(t.m_step, 1);
    EXPECT_EQ(t.m_timer, 0);

    // The waves ran on meanwhile; slot 2 waits its 15 s (the index counts the releases made).
    ASSERT_TRUE(m.FramesUntil([&] { return t.m_waveMgr.m_waveIndex >= 3; }));
    EXPECT_GE(m.time() - made, 15);
}

// A play after the level was won once at its difficulty shows nothing.
TEST(underground_mine_1, AReplayShowsNothingAndTheGateActsFromTheBossArrival) {
    MineLevel m(1, 14);
    FirstTank tank(m);
    ASSERT_NE(tank.wagon, nullptr);
    auto& t = tank.t;
    EXPECT_FALSE(t.FirstRun());
    EXPECT_EQ(tank.range(), 200);
    EXPECT_FALSE(tank.wagon->covered);
    for (int i = 0; i < 40; ++i) {
        m.g.Frames(1);
        ASSERT_TRUE(m.input());
        EXPECT_NE(m.camera(), t.m_fistWagon);
    }
    EXPECT_EQ(tank.range(), 200);

    t.m_msg = Value("msg_boss");
    m.g.Frames(1);
    ASSERT_NE(t.m_boss, nullptr);
    EXPECT_EQ(t.m_boss->Class(), EnemyClass::TrollMine);
    EXPECT_LT(t.m_boss->GetPos().Distance(m.sphere("AIPoints2")), 1);
    EXPECT_FALSE(t.m_bWaveOn);
    EXPECT_TRUE(t.m_bTestBlood);
    t.m_boss->SetCurHP(t.m_boss->GetMaxHP() * 0.5);
    m.g.Frames(1);
    EXPECT_TRUE(m.input());
    EXPECT_TRUE(t.m_bWaveOn);
    EXPECT_FALSE(t.m_bTestBlood);
    EXPECT_EQ(m.music(), "audio/msc_scene.ogg");
}

TEST(underground_mine_1, FirstRunShowsTheBossWhileTheGateWaits) {
    MineLevel m(1, 13);
    auto& t = m.level<underground_mine_1>();
    ASSERT_TRUE(m.FramesUntil([&] { return t.m_bShowWagon; }));
    t.m_msg = Value("msg_boss");
    m.g.Frames(1);
    ASSERT_NE(t.m_boss, nullptr);
    t.m_boss->SetCurHP(t.m_boss->GetMaxHP() * 0.5);  // hurt at once: still the show comes first
    m.g.Frames(8);  // 2 s
    EXPECT_TRUE(m.input());
    m.g.Frames(1);
    EXPECT_FALSE(m.input());
    EXPECT_TRUE(m.movie());
    EXPECT_EQ(m.music(), "audio/msc_scene.ogg");
    m.g.Frames(4);  // 1 s
    EXPECT_NE(m.camera(), t.m_boss);
    m.g.Frames(1);
    EXPECT_EQ(m.camera(), t.m_boss);
    EXPECT_EQ(m.music(), "audio/msc_sceneboss2.ogg");
    m.g.Frames(32);  // 8 s
    EXPECT_EQ(m.camera(), t.m_boss);
    m.g.Frames(1);
    EXPECT_EQ(m.camera(), m.player());
    EXPECT_FALSE(m.input());
    EXPECT_FALSE(t.m_bWaveOn);
    m.g.Frames(1);
    EXPECT_TRUE(m.input());
    EXPECT_FALSE(m.movie());
    EXPECT_TRUE(t.m_bShowBoss);
    EXPECT_FALSE(t.m_bWaveOn);  // the gate's turn comes on the next frame
    m.g.Frames(1);
    EXPECT_TRUE(t.m_bWaveOn);
    EXPECT_FALSE(t.m_bTestBlood);
}

// The gate, on a replay: what holds the waves and what lets them on.
TEST(underground_mine_1, TheGateOpensStrictlyBelowNinetyPercentOrWhenTheCrystalFalls) {
    struct Case {
        const char* what;
        double bossRatio;
        double crystalHp;
        bool opens;
    } cases[] = {
        {"at 90 %", 0.9, 100, false},
        {"just below", 0.8999, 100, true},
        {"unhurt, crystal fallen", 1, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MineLevel m(1, 14);
        auto& t = m.level<underground_mine_1>();
        t.m_msg = Value("msg_boss");
        m.g.Frames(1);
        ASSERT_NE(t.m_boss, nullptr);
        t.m_boss->SetCurHP(t.m_boss->GetMaxHP() * c.bossRatio);
        t.m_crystal->SetCurHP(c.crystalHp);
        m.g.Frames(1);
        EXPECT_EQ(t.m_bWaveOn, c.opens);
        EXPECT_EQ(t.m_bTestBlood, !c.opens);
    }
}

TEST(underground_mine_1, ADeathWhileTheGateHoldsShowsTheDefeatAtOnce) {
    MineLevel m(1, 14);
    auto& t = m.level<underground_mine_1>();
    t.m_msg = Value("msg_boss");
    m.g.Frames(1);
    ASSERT_FALSE(t.m_bWaveOn);
    m.gl().SendGlobalMsg("msg_dielose");  // the revive declined
    m.g.Frames(1);
    EXPECT_TRUE(m.g.Visible("losemenu"));
    EXPECT_TRUE(t.m_waveMgr.m_bLoseDie);
    EXPECT_FALSE(t.m_bTestBlood);
}

// A death in the middle of the boss show ends it: the camera comes back, the bars go,
// no later step runs, and the death's defeat follows on the next frame.
TEST(underground_mine_1, ADeathDuringTheBossShowEndsIt) {
    MineLevel m(1, 13);
    auto& t = m.level<underground_mine_1>();
    ASSERT_TRUE(m.FramesUntil([&] { return t.m_bShowWagon; }));
    t.m_msg = Value("msg_boss");
    m.g.Frames(1 + 9 + 5 + 4);  // the camera on the boss
    ASSERT_EQ(m.camera(), t.m_boss);
    m.gl().SendGlobalMsg("msg_dielose");
    m.g.Frames(1);
    EXPECT_EQ(m.camera(), m.player());
    EXPECT_FALSE(m.movie());
    EXPECT_FALSE(m.input());
    EXPECT_TRUE(t.m_bShowBoss);
    EXPECT_TRUE(m.g.Visible("losemenu"));
    EXPECT_TRUE(t.m_waveMgr.m_bLoseDie);
    m.g.Frames(60);
    EXPECT_FALSE(m.input());
    EXPECT_EQ(m.camera(), m.player());
    EXPECT_FALSE(m.movie());
}

// Other values of the field go without effect; level 3 never reads its field.
TEST(underground_mine_1, UnknownMessagesAreClearedAndLevelThreeLeavesItsField) {
    MineLevel m1(1, 14);
    auto& t1 = m1.table();
    t1.m_msg = SpawnEntry::Trend(0, 6, 4).value();
    const double before = m1.g.host().world().GetEnemyCount();
    m1.g.Frames(1);
    EXPECT_TRUE(t1.m_msg.isNil());
    EXPECT_EQ(m1.g.host().world().GetEnemyCount(), before);

    MineLevel m3(3, 16);
    auto& t3 = m3.level<underground_mine_3>();
    t3.m_msg = Value("msg_boss");
    m3.g.Frames(5);
    EXPECT_EQ(t3.m_msg, Value("msg_boss"));
    EXPECT_EQ(t3.m_boss1, nullptr);
    EXPECT_TRUE(t3.m_bWaveOn);
}

// Point 3 runs one slot ahead of the others in each wave but its tanks still come with
// the others' slots 4, 8, 12, 17 and 19; the level ends as usual.
TEST(underground_mine_1, TanksComeWithTheirSlotsAndTheLevelEnds) {
    MineLevel m(1, 14, "defender");
    auto& t = m.level<underground_mine_1>();
    std::vector<int> released;
    std::vector<Entity*> seen;
    while (!m.run.outcome() && m.time() < 1500) {
        m.g.Frames(1);
        for (Entity* e : m.g.host().world().group(group::kEnemy)) {
            if (!std::dynamic_pointer_cast<scripts::cb_wagon>(e->GetScriptCallback())) continue;
            if (e == t.m_fistWagon || std::find(seen.begin(), seen.end(), e) != seen.end()) continue;
            seen.push_back(e);
            released.push_back(t.m_waveMgr.m_waveIndex - 1);  // the index counts the releases made
        }
    }
    EXPECT_EQ(m.run.outcome(), play::Outcome::Victory);
    EXPECT_NE(t.m_boss, nullptr);  // its list's "msg_boss" made it, and the gate let the waves on
    EXPECT_EQ(released, (std::vector<int>{4, 8, 12, 17, 19}));
}

}  // namespace
}  // namespace ck
