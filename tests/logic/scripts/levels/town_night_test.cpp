// The night town's story levels: what they share and where they differ.
#include "logic/scripts/levels/town_night.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "cli/play.h"
#include "headless/sim/entities.h"
#include "logic/core/game.h"
#include "logic/scripts/global.h"
#include "logic/scripts/library.h"
#include "logic/scripts/moneycontrol.h"
#include "tests/support/headless_game.h"

namespace ck {
namespace {

using scripts::levels::TownNightStory;

// A story level of the map, loaded as the front end loads it and started.
struct MapLevel {
    explicit MapLevel(double level, double difficulty = 0, const char* agent = "idle")
        : run(g.host(), g.logic(), {.scene = 5, .level = level, .difficulty = difficulty, .agent = agent}) {
        EXPECT_TRUE(run.Boot()) << run.error();
        run.Enter();
        // The level's Init comes with the load's last step: the budget's one draw is the first of that frame.
        while (g.host().level().loadStage != 2) g.Frames(1);
        g.host().random().script({0.5});
        EXPECT_TRUE(run.WaitForStart()) << run.error();
    }
    TownNightStory& table() { return dynamic_cast<TownNightStory&>(*g.logic().module<scripts::LevelTables>().current()); }
    scripts::global& gl() { return g.logic().global(); }
    Vector3 sphere(const char* name) { return g.host().global().GetSpherePos(name); }
    double enemies() { return g.host().world().GetEnemyCount(); }
    double time() { return static_cast<double>(g.host().core().frame) * g.host().core().options.frameTime; }
    // Entries the points have used so far, from the first slot on.
    double used() {
        double n = 0;
        for (const RespawnPoint& p : table().m_waveMgr.m_respList) n += 100 * p.m_waveIndex + p.m_enemyIndex;
        return n;
    }

    testing::HeadlessGame g;
    play::LevelPlay run;
};

struct Level {
    double level;
    std::vector<scripts::levels::TownNightPlan::Preset> presets;
    double gold;
    bool waveSwitch;
};

void PrintTo(const Level& l, std::ostream* os) { *os << "level " << l.level; }

const Level kLevels[] = {
    {1, {{3, "fire", 2}, {1, "ice", 1}}, 5600, true},
    {2, {{2, "lightning", 2}, {4, "fire", 2}}, 6400, false},
    {3, {{2, "ice", 3}}, 7000, true},
};

class NightLevel : public ::testing::TestWithParam<Level> {};

TEST_P(NightLevel, InitSetsUpTheMap) {
    const Level& l = GetParam();
    MapLevel m(l.level, 1);
    TownNightStory& t = m.table();
    auto& host = m.g.host();
    EXPECT_EQ(m.gl().g_curLevelEntity, &t);
    EXPECT_EQ(host.global().camera().eye, Vector3(26, 43, -26));
    headless::HPlayer& player = host.world().player();
    EXPECT_EQ(player.GetPos(), Vector3(-3.36, 2.87, -3.11));
    EXPECT_EQ(player.lightDir, Vector3());  // the map gives no light
    ASSERT_NE(t.m_crystal, nullptr);
    EXPECT_EQ(t.m_crystal->GetPos(), Vector3(-3.26, 1.2, -0.68));
    EXPECT_LT(t.m_levelTimer, 1);
    // The music is the night town's set's.
    ASSERT_NE(t.audio, nullptr);
    EXPECT_EQ(t.m_music, &t.audio->m_music);
    EXPECT_EQ(host.global().music(), "audio/msc_scene2.ogg");
    EXPECT_EQ(t.m_music->m_mscList.at("win"), "audio/event_win.ogg");

    // Four sites, a tower 2.13 above each, the presets built.
    EXPECT_EQ(m.gl().g_dtPoint, 20);
    ASSERT_EQ(t.m_dts.size(), 4u);
    const auto& sites = m.g.logic().module<scripts::LevelTables>().dt_pos;
    ASSERT_EQ(sites.size(), 4u);
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(sites[k], TownNightStory::TowerSites()[k]);
        EXPECT_EQ(t.m_dts[k]->m_position, sites[k].Add({0, 2.13, 0}));
        bool preset = false;
        for (const auto& p : l.presets) preset = preset || p.site == static_cast<int>(k) + 1;
        EXPECT_EQ(t.m_dts[k]->m_curLv > 0, preset) << "site " << k + 1;
    }
    for (const auto& p : l.presets) {
        EXPECT_EQ(t.m_dts[p.site - 1]->m_element, p.element);
        EXPECT_EQ(t.m_dts[p.site - 1]->m_curLv, p.level);
    }

    // Four points; their labels do not follow the route points.
    const WaveMgr& w = t.m_waveMgr;
    ASSERT_EQ(w.m_respList.size(), 4u);
    const char* names[] = {"northPoint", "southPoint", "westPoint", "eastPoint"};
    const char* spheres[] = {"AIPoints1", "AIPoints3", "AIPoints4", "AIPoints2"};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(w.m_respList[i].m_name, names[i]);
        EXPECT_EQ(w.m_respList[i].m_position, m.sphere(spheres[i]));
        EXPECT_EQ(w.m_respList[i].m_waveIndex, 1);
    }
    EXPECT_EQ(w.m_waveInterval, 90);
    EXPECT_EQ(t.m_bWaveOn, l.waveSwitch);

    // The level passes its own budget at every difficulty; the budget scales it (its one
    // draw scripted to the middle).
    const auto& money = m.g.logic().module<scripts::MoneyControl>();
    EXPECT_DOUBLE_EQ(money.m_TotalMoney, 1.8 * l.gold + 8000);
    EXPECT_DOUBLE_EQ(money.m_DropRate, 0.3 + 0.025);
    EXPECT_EQ(money.m_TotalPoint, w.GetEnemyPoints());
}

// The frame has no message dispatch: what the factory writes into the field stays there.
TEST_P(NightLevel, TheMessageFieldIsNeverRead) {
    MapLevel m(GetParam().level);
    TownNightStory& t = m.table();
    for (Value msg : {SpawnEntry::Trend(0, 4, 4).value(), Value("msg_dw")}) {
        t.m_msg = msg;
        const double before = m.enemies();
        m.g.Seconds(1);
        EXPECT_EQ(t.m_msg, msg);
        EXPECT_EQ(m.enemies(), before);
    }
}

// A death without a revive ends the spawning of levels 1 and 3 at once; level 2 has no
// wave switch, so the groups already released go on spawning behind the defeat screen.
TEST_P(NightLevel, DeathDefeatStopsTheSpawningWhereTheLevelHasAWaveSwitch) {
    const Level& l = GetParam();
    MapLevel m(l.level);
    m.gl().msg_SkipCount = true;  // past the opening count-down
    while (m.enemies() == 0) m.g.Frames(1);
    m.gl().SendGlobalMsg("msg_dielose");
    m.g.Frames(2);
    EXPECT_TRUE(m.g.Visible("losemenu"));
    EXPECT_EQ(m.table().m_bWaveOn, false);
    const double atDefeat = m.used();
    m.g.Seconds(10);
    if (l.waveSwitch) {
        EXPECT_EQ(m.used(), atDefeat);
    } else {
        EXPECT_GT(m.used(), atDefeat);
    }
    EXPECT_EQ(m.table().m_waveMgr.m_waveIndex, 2);  // no further release
}

INSTANTIATE_TEST_SUITE_P(NightTown, NightLevel, ::testing::ValuesIn(kLevels),
                         [](const ::testing::TestParamInfo<Level>& info) {
                             return "level" + std::to_string(static_cast<int>(info.param.level));
                         });

// A group of one trend entry (slot 3 at northPoint in the first level) uses one tick: at
// difficulty 0 it makes nothing, above it five enemies of the red table's row 5 at once.
TEST(NightTown, ATrendOnlyGroupIsOneTick) {
    for (double difficulty : {0.0, 1.0}) {
        SCOPED_TRACE(difficulty);
        MapLevel m(1, difficulty);
        TownNightStory& t = m.table();
        t.m_bWaveOn = false;  // the point alone
        RespawnPoint& north = t.m_waveMgr.m_respList[0];
        ASSERT_EQ(north.m_list[2].group.size(), 1u);
        north.m_waveIndex = 3;
        north.m_enemyIndex = 1;
        north.m_bPause = north.m_bRest = false;
        const double before = m.enemies();
        while (north.m_enemyIndex == 1) {
            m.g.Frames(1);
            north.update();
        }
        EXPECT_EQ(m.enemies() - before, difficulty > 0 ? 5 : 0);
        for (Entity* e : m.g.host().world().group(group::kEnemy)) {
            const std::string& a = headless::World::state(e).attribute;
            EXPECT_TRUE(a == "gbl_ft_lv3_red" || a == "gbl_ac_red") << a;
        }
        EXPECT_TRUE(t.m_msg.isTable());  // the trend itself, unread
        m.g.Frames(1);
        north.update();
        EXPECT_EQ(north.m_waveIndex, 4);  // the group is used up
        EXPECT_TRUE(north.m_bPause);
    }
}

// Two slots ask for an empty field: the lone dark wizard of the second level's slot 7, and
// the third level's slot 10 after the three dark wizards of slot 9. Neither comes while an
// enemy lives (the wizards' summons included), nor sooner than 6 s after all four points
// finished the slot before.
TEST(NightTown, TheEmptyFieldGates) {
    struct Gate {
        double level;
        int slot;
    } gates[] = {{2, 7}, {3, 10}};
    for (const Gate& gate : gates) {
        SCOPED_TRACE(gate.level);
        MapLevel m(gate.level, 0, "defender");
        m.gl().msg_SkipCount = true;
        TownNightStory& t = m.table();
        auto& points = t.m_waveMgr.m_respList;
        auto allAt = [&](int slot) {
            for (const RespawnPoint& p : points)
                if (p.m_waveIndex != slot || !p.m_bPause) return false;
            return true;
        };
        auto released = [&](int slot) {
            for (const RespawnPoint& p : points)
                if (p.m_waveIndex == slot && !p.m_bPause) return true;
            return false;
        };
        double finished = -1, aliveBefore = -1, aliveAtItsSeconds = -1;
        const double limit = m.time() + 20 * 60;
        while (!released(gate.slot) && m.time() < limit) {
            if (finished < 0 && allAt(gate.slot)) finished = m.time();
            aliveBefore = m.enemies();
            if (finished >= 0 && aliveAtItsSeconds < 0 && m.time() - finished >= 6) aliveAtItsSeconds = aliveBefore;
            m.g.Frames(1);
        }
        ASSERT_TRUE(released(gate.slot));
        ASSERT_GE(finished, 0);
        EXPECT_EQ(aliveBefore, 0);
        EXPECT_GE(m.time() - finished, 6);
        EXPECT_GT(aliveAtItsSeconds, 0);  // the field, not the seconds, held it
    }
}

// The night town's modules leave the crystal the box in force: the start-up one until a
// module of another battle map has run, the larger one after it.
TEST(NightTown, TheCrystalKeepsTheBoxInForce) {
    MapLevel m(1);
    auto box = [&] { return headless::World::state(m.table().m_crystal).collider; };
    const Vector3 startUp{1.5, 5, 1.5}, large{3, 5, 3};
    EXPECT_EQ(box(), startUp);
    // Asks for the level as the scene select does and frames until its table has run.
    auto enter = [&](double scene, double level, const char* path) {
        const double limit = m.time() + 120;
        while (m.gl().g_bLoading && m.time() < limit) m.g.Frames(1);  // the last load's end
        m.g.EnterLevel(scene, level);
        auto& levels = m.g.logic().module<scripts::LevelTables>();
        while (m.time() < limit) {
            m.g.Frames(1);
            if (auto* current = levels.current(); current && current->modulePath() == path && current->m_updateCount > 0)
                return true;
        }
        return false;
    };
    ASSERT_TRUE(enter(5, 2, "scripts/levels/town_night_2"));
    EXPECT_EQ(box(), startUp);
    ASSERT_TRUE(enter(4, 1, "scripts/levels/acdemy_3r_1"));
    ASSERT_TRUE(enter(5, 3, "scripts/levels/town_night_3"));
    EXPECT_EQ(box(), large);
}

}  // namespace
}  // namespace ck
