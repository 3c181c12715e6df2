// The second academy map's story levels: what they share and where they differ.
#include "logic/scripts/levels/acdemy_3r_1.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "cli/play.h"
#include "headless/sim/entities.h"
#include "logic/GameEntry.h"
#include "logic/core/game.h"
#include "logic/scripts/actor_callback_darkwizard.h"
#include "logic/scripts/actor_callback_trolls.h"
#include "logic/scripts/global.h"
#include "logic/scripts/moneycontrol.h"
#include "tests/support/headless_game.h"

namespace ck {
namespace {

using scripts::levels::Acdemy3rStory;

// A story level of the map, loaded as the front end loads it and started.
struct MapLevel {
    explicit MapLevel(double level, double difficulty = 0, const char* agent = "idle")
        : run(g.host(), g.logic(), {.scene = 4, .level = level, .difficulty = difficulty, .agent = agent}) {
        EXPECT_TRUE(run.Boot()) << run.error();
        run.Enter();
        // The level's Init comes with the load's last step: the budget's one draw is the first of that frame.
        while (g.host().level().loadStage != 2) g.Frames(1);
        g.host().random().script({0.5});
        EXPECT_TRUE(run.WaitForStart()) << run.error();
    }
    Acdemy3rStory& table() { return dynamic_cast<Acdemy3rStory&>(*g.logic().module<scripts::LevelTables>().current()); }
    scripts::global& gl() { return g.logic().global(); }
    Vector3 sphere(const char* name) { return g.host().global().GetSpherePos(name); }
    double enemies() { return g.host().world().GetEnemyCount(); }
    // The live enemies whose table is of kind T.
    template <class T>
    std::vector<std::pair<Entity*, std::shared_ptr<T>>> tables() {
        std::vector<std::pair<Entity*, std::shared_ptr<T>>> out;
        for (Entity* e : g.host().world().group(group::kEnemy))
            if (auto t = std::dynamic_pointer_cast<T>(e->GetScriptCallback())) out.emplace_back(e, t);
        return out;
    }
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
    double dtPoint;
    int ice, iceLv, lightning, lightningLv;  // the preset sites
    double gold, rate;
    bool waveSwitch;
    Value cleared;  // what the message field is cleared to
    const char* filler;
};

void PrintTo(const Level& l, std::ostream* os) { *os << "level " << l.level; }

const Level kLevels[] = {
    {1, 9, 4, 1, 3, 1, 3200, 0.3, true, Value(false), "gbl_ft"},
    {2, 10, 2, 1, 6, 2, 4000, 0.3, false, Value(), "gbl_ft_lv3"},
    {3, 20, 3, 3, 7, 2, 5000, 0.4, true, Value(false), "gbl_ft_lv3"},
};

class StoryLevel : public ::testing::TestWithParam<Level> {};

TEST_P(StoryLevel, InitSetsUpTheMap) {
    const Level& l = GetParam();
    MapLevel m(l.level, 1);
    Acdemy3rStory& t = m.table();
    auto& host = m.g.host();
    EXPECT_EQ(m.gl().g_curLevelEntity, &t);
    EXPECT_EQ(host.global().camera().eye, Vector3(20, 43, 29));
    headless::HPlayer& player = host.world().player();
    EXPECT_EQ(player.GetPos(), Vector3(5.14, -2.02, 88.46));
    EXPECT_EQ(player.lightDir, Vector3(-43, 80, -26));
    ASSERT_NE(t.m_crystal, nullptr);
    EXPECT_EQ(t.m_crystal->GetPos(), Vector3(1.53, -1, 100.26));
    EXPECT_EQ(headless::World::state(t.m_crystal).collider, Vector3(3, 5, 3));
    EXPECT_EQ(host.global().music(), "audio/msc_scene.ogg");
    ASSERT_NE(t.m_music, nullptr);
    EXPECT_EQ(t.m_music->m_mscList.at("win"), "audio/event_win.ogg");
    EXPECT_EQ(t.m_music->m_mscList.at("lose"), "audio/event_lose.ogg");

    // Ten sites, a tower 2.13 above each, the two presets built.
    EXPECT_EQ(m.gl().g_dtPoint, l.dtPoint);
    ASSERT_EQ(t.m_dts.size(), 10u);
    const auto& sites = m.g.logic().module<scripts::LevelTables>().dt_pos;
    ASSERT_EQ(sites.size(), 10u);
    for (size_t k = 0; k < 10; ++k) {
        EXPECT_EQ(sites[k], Acdemy3rStory::TowerSites()[k]);
        EXPECT_EQ(t.m_dts[k]->m_position, sites[k].Add({0, 2.13, 0}));
        const bool preset = static_cast<int>(k) + 1 == l.ice || static_cast<int>(k) + 1 == l.lightning;
        EXPECT_EQ(t.m_dts[k]->m_curLv > 0, preset) << "site " << k + 1;
    }
    EXPECT_EQ(t.m_dts[l.ice - 1]->m_element, "ice");
    EXPECT_EQ(t.m_dts[l.ice - 1]->m_curLv, l.iceLv);
    EXPECT_EQ(t.m_dts[l.lightning - 1]->m_element, "lightning");
    EXPECT_EQ(t.m_dts[l.lightning - 1]->m_curLv, l.lightningLv);

    // Three points on the route graph's first three points.
    const WaveMgr& w = t.m_waveMgr;
    ASSERT_EQ(w.m_respList.size(), 3u);
    const char* names[] = {"northPoint", "southPoint", "westPoint"};
    const char* spheres[] = {"AIPoints1", "AIPoints2", "AIPoints3"};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(w.m_respList[i].m_name, names[i]);
        EXPECT_EQ(w.m_respList[i].m_position, m.sphere(spheres[i]));
        EXPECT_EQ(w.m_respList[i].m_waveIndex, 1);
    }
    EXPECT_EQ(w.m_waveInterval, 60);

    // The budget at difficulty 1 is the level's own plus 500, scaled further by the
    // budget itself (its one draw scripted to the middle).
    const auto& money = m.g.logic().module<scripts::MoneyControl>();
    EXPECT_DOUBLE_EQ(money.m_TotalMoney, 1.8 * (l.gold + 500) + 8000);
    EXPECT_DOUBLE_EQ(money.m_DropRate, l.rate + 0.025);
    EXPECT_EQ(money.m_TotalPoint, w.GetEnemyPoints());
}

TEST_P(StoryLevel, KnownMessagesMakeTheirEnemyAndEveryMessageIsCleared) {
    const Level& l = GetParam();
    MapLevel m(l.level);
    Acdemy3rStory& t = m.table();

    // A trend entry reaches the field at every difficulty; it matches nothing.
    t.m_msg = SpawnEntry::Trend(0, 4, 4).value();
    const double before = m.enemies();
    m.g.Frames(1);
    EXPECT_EQ(t.m_msg, l.cleared);
    EXPECT_EQ(m.enemies(), before);

    t.m_msg = Value("msg_dw");
    m.g.Frames(1);
    EXPECT_EQ(t.m_msg, l.cleared);
    auto dws = m.tables<scripts::cb_dw>();
    ASSERT_EQ(dws.size(), 1u);
    auto [dw, table] = dws.front();
    EXPECT_LT(dw->GetPos().Distance(m.sphere("AIPoints1")), 1);  // made there, a frame's walk ago
    EXPECT_EQ(table->m_listSum, 7);
    ASSERT_EQ(table->m_summonList.size(), 7u);
    const std::string f = l.filler;
    EXPECT_EQ(table->m_summonList[0], (std::vector<std::string>{"cc", "cc"}));
    EXPECT_EQ(table->m_summonList[4], (std::vector<std::string>{"gbl_ft_lv3", f, "gbl_ac_crb"}));
    EXPECT_EQ(table->m_summonList[6], (std::vector<std::string>{"gbl_ft_lv2", "gbl_wd_lv2"}));
    EXPECT_EQ(table->m_dropItems, scripts::Kinds({"dtp"}));
    EXPECT_EQ(table->m_dropRates, (scripts::DropRates{1}));

    t.m_msg = Value("msg_troll");
    m.g.Frames(1);
    auto trolls = m.tables<scripts::cb_trl>();
    ASSERT_EQ(trolls.size(), 1u);
    EXPECT_LT(trolls.front().first->GetPos().Distance(m.sphere("AIPoints3")), 1);
    EXPECT_EQ(trolls.front().second->m_dropItems, scripts::Kinds({"dtp"}));
}

// A death without a revive ends the spawning of levels 1 and 3 at once; level 2 has no
// wave switch, so the groups already released go on spawning behind the defeat screen.
TEST_P(StoryLevel, DeathDefeatStopsTheSpawningWhereTheLevelHasAWaveSwitch) {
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

INSTANTIATE_TEST_SUITE_P(SecondAcademy, StoryLevel, ::testing::ValuesIn(kLevels),
                         [](const ::testing::TestParamInfo<Level>& info) {
                             return "level" + std::to_string(static_cast<int>(info.param.level));
                         });

}  // namespace
}  // namespace ck
