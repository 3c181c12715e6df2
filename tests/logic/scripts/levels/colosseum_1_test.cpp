// The boss arena: its set-up, the lava wards, and its one end screen.
#include "logic/scripts/levels/colosseum_1.h"

#include <gtest/gtest.h>

#include <string>

#include "cli/play.h"
#include "headless/sim/entities.h"
#include "logic/core/game.h"
#include "logic/scripts/global.h"
#include "logic/scripts/portal_arena.h"
#include "tests/support/headless_game.h"

namespace ck {
namespace {

using scripts::levels::colosseum_1;

// The arena loaded as the portal's request loads it, with an agent.
struct Arena {
    explicit Arena(const char* agent) : run(g.host(), g.logic(), {.scene = 0, .level = 1, .agent = agent}) {
        EXPECT_TRUE(run.Boot()) << run.error();
        run.Enter();
        EXPECT_TRUE(run.WaitForStart()) << run.error();
    }
    colosseum_1& table() { return dynamic_cast<colosseum_1&>(*g.logic().module<scripts::LevelTables>().current()); }
    scripts::global& gl() { return g.logic().global(); }
    double enemies() { return g.host().world().GetEnemyCount(); }
    double time() { return static_cast<double>(g.host().core().frame) * g.host().core().options.frameTime; }
    double wards() { return g.host().world().group(group::kTrap).size(); }
    size_t lines(const char* kind, const char* text) { return g.journal().count(kind, text); }

    testing::HeadlessGame g;
    play::LevelPlay run;
};

TEST(Colosseum, InitPlacesTheSummonerAndOpensNoPortal) {
    Arena a("idle");
    colosseum_1& t = a.table();
    auto& host = a.g.host();
    EXPECT_TRUE(a.g.logic().module<scripts::portal_arena>().Portal_arena.m_bOpened);
    EXPECT_EQ(a.gl().g_curLevelEntity, &t);
    EXPECT_EQ(host.global().camera().eye, Vector3(-40.4, 50.3, -20.9));
    EXPECT_EQ(host.world().player().GetPos(), Vector3(-0.42, -1.04, -66.05));
    EXPECT_EQ(host.world().player().lightDir, Vector3(40, 80, -26));
    ASSERT_NE(t.m_crystal, nullptr);
    EXPECT_EQ(t.m_crystal->GetPos(), Vector3(-19.74, -10000, -10000));
    EXPECT_EQ(t.m_waveMgr.m_crystal, t.m_crystal);
    EXPECT_EQ(host.global().music(), "audio/msc_sceneboss2.ogg");
    EXPECT_EQ(a.gl().g_levelGold, 0);
    EXPECT_EQ(a.gl().g_deathCount, 0);
    ASSERT_NE(t.m_scenario, nullptr);
    EXPECT_EQ(t.m_scenario->points[0], host.global().GetSpherePos("point0"));
    EXPECT_EQ(t.m_scenario->m_selector.GetEnemy(1, 0.5), "troll_mine");
    EXPECT_EQ(a.enemies(), 1);  // the summoner
}

// The first ward 5 s after arrival, then every 20 s; none once the field is clear.
TEST(Colosseum, LavaWardsEveryTwentySecondsWhileEnemiesStand) {
    Arena a("idle");
    const double start = a.time();
    std::vector<double> laid;
    double wards = a.wards();
    while (a.time() - start < 46 && a.enemies() > 0) {
        a.g.Frames(1);
        if (a.wards() > wards) laid.push_back(a.time() - start);
        wards = a.wards();
    }
    ASSERT_EQ(laid.size(), 3u);
    EXPECT_NEAR(laid[0], 5, 0.1);
    EXPECT_NEAR(laid[1], 25, 0.1);
    EXPECT_NEAR(laid[2], 45, 0.1);
}

// The seeker kills the summoner and its copies: 12 s after the field emptied the victory
// with grade 6 and the chests; the achievement pops on the first win only.
TEST(Colosseum, TheFieldClearedIsWonTwelveSecondsLater) {
    Arena a("seeker");
    double emptied = -1;
    const double limit = a.time() + 300;
    while (!a.g.Visible("winmenu") && a.time() < limit) {
        a.g.Frames(1);
        if (a.enemies() > 0) emptied = -1;
        else if (emptied < 0) emptied = a.time();
    }
    ASSERT_TRUE(a.g.Visible("winmenu"));
    EXPECT_NEAR(a.time() - emptied, 12, 0.1);
    EXPECT_FALSE(a.g.Visible("losemenu"));
    EXPECT_TRUE(a.gl().g_achvInfo[ACHV_BOSS_WY]);
    EXPECT_EQ(a.lines("analytics", "boss_win 0"), 1u);
    const std::string& first = a.gl().g_chest[0].category;
    EXPECT_TRUE(first == "coin" || first.find("egg") != std::string::npos) << first;
    // A second win in the arena pops nothing.
    const size_t shown = a.lines("window", "show popwnd");
    EXPECT_EQ(shown, 1u);
    a.g.EnterLevel(0, 1);
    const double again = a.time() + 300;
    while (a.time() < again && (a.g.Visible("winmenu") || a.gl().g_bLoading)) a.g.Frames(1);
    while (a.time() < again && !a.g.Visible("winmenu")) a.g.Frames(1);
    ASSERT_TRUE(a.g.Visible("winmenu"));
    EXPECT_EQ(a.lines("window", "show popwnd"), shown);
}

// A final death after the field emptied and before the victory came shows the defeat
// once and never the victory.
TEST(Colosseum, ADeathInTheVictoryDelayIsTheOneEndScreen) {
    Arena a("seeker");
    const double limit = a.time() + 300;
    while (!a.table().m_bWin && a.time() < limit) a.g.Frames(1);
    ASSERT_TRUE(a.table().m_bWin);
    a.g.Seconds(5);
    a.gl().SendGlobalMsg("msg_dielose");
    a.g.Seconds(20);
    EXPECT_TRUE(a.g.Visible("losemenu"));
    EXPECT_FALSE(a.g.Visible("winmenu"));
    EXPECT_FALSE(a.table().m_bShowWin);
    EXPECT_EQ(a.lines("analytics", "boss_lose 0"), 1u);
    EXPECT_EQ(a.lines("window", "show losemenu"), 1u);
}

}  // namespace
}  // namespace ck
