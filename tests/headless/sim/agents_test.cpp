#include <gtest/gtest.h>

#include "headless/sim/agents.h"
#include "logic/scripts/defencetower.h"
#include "logic/scripts/drop.h"
#include "logic/scripts/global.h"
#include "logic/scripts/portal_arena.h"
#include "logic/ui/uiglobal.h"
#include "tests/support/fixture_routes.h"
#include "tests/support/headless_game.h"

namespace ck {
namespace {

constexpr const char* kFixture = "scene/levels/fixture/fixture.lv";

// The fixture scene with two entries (1 and 2), their chains 1→3→5 and 2→4→5, and a crystal.
struct Battle {
    explicit Battle(const char* agent) {
        auto& host = game.host();
        if (agent) headless::Agent::Play(host, agent);
        world().sceneLoaded(kFixture);
        auto centre = [&](const char* n) { return host.global().GetSpherePos(n); };
        points = testing::FixtureRoutes(game.logic().host());
        crystal = &world().NewCrystalTower();
        crystal->SetPos(world().scene()->crystal);
        crystal->LoadAttribute("crystal");
        world().AddEntityRef(crystal, group::kCrystal);
        world().GetPlayer().SetPos(world().scene()->player);
        entries = {centre("AIPoints1"), centre("AIPoints2")};
    }
    headless::World& world() { return game.host().world(); }
    // One goblin every `every` seconds, taking turns at the two entries.
    void Waves(int count, double every, double attackMode = 0) {
        for (int i = 0; i < count; ++i) {
            Enemy& e = world().NewEnemy(EnemyClass::GoblinWarrior);
            e.LoadAttribute("gbl_ft_lv4");
            e.SetPos(entries[i % 2]);
            e.SetAttackAI(attackMode);
            world().AddEntityRef(&e, group::kEnemy);
            enemies.push_back(&e);
            game.Seconds(every);
        }
    }
    // A goblin standing at `at`, past the route points, striking by its attack mode.
    Enemy& Goblin(const Vector3& at, const char* kind, double attackMode) {
        Enemy& e = world().NewEnemy(EnemyClass::GoblinWarrior);
        e.LoadAttribute(kind);
        e.SetPos(at);
        e.SetAttackAI(attackMode);
        e.SetDetectRange(6);
        for (double stage : {1, 2, 3}) e.SetTriggerLevel(stage);
        world().AddEntityRef(&e, group::kEnemy);
        enemies.push_back(&e);
        return e;
    }
    int Killed() const {
        int n = 0;
        for (Enemy* e : enemies) n += e->GetCurHP() <= 0;
        return n;
    }

    testing::HeadlessGame game;
    std::vector<std::shared_ptr<testing::RoutePoint>> points;
    CrystalTower* crystal = nullptr;
    std::vector<Vector3> entries;
    std::vector<Enemy*> enemies;
};

TEST(Agents, HostSteeredEnemiesReachTheCrystalAndTheIdlePlayerLetsItFall) {
    Battle b("idle");
    double full = b.crystal->GetMaxHP();
    b.Waves(8, 1);
    b.game.Seconds(90);
    EXPECT_LE(b.crystal->GetCurHP(), 0);
    EXPECT_LT(b.crystal->GetCurHP(), full);
    // Every goblin was steered along its chain: one entry point, one middle point, the last.
    EXPECT_EQ(b.points[0]->handled + b.points[1]->handled, 8);
    EXPECT_EQ(b.points[4]->handled, 8);
    for (Enemy* e : b.enemies) {
        EXPECT_TRUE(e->IsTriggerLevel(1) && e->IsTriggerLevel(2) && e->IsTriggerLevel(3));
        EXPECT_LT(e->GetPos().Distance(b.crystal->GetPos()), 4);
    }
    EXPECT_EQ(b.Killed(), 0);
}

TEST(Agents, TheDefenderKillsThemAndKeepsTheCrystal) {
    Battle b("defender");
    b.Waves(8, 4);
    b.game.Seconds(40);
    EXPECT_EQ(b.Killed(), 8);
    EXPECT_EQ(b.world().GetEnemyCount(), 0);
    EXPECT_GT(b.crystal->GetCurHP(), 0);
}

TEST(Agents, TheDefenderPicksUpTheDropsNearItsPost) {
    Battle b("defender");
    auto& drops = b.game.logic().module<scripts::drop>();
    const Vector3 post = b.crystal->GetPos();
    auto near = drops.DropItem(post.Add({12, 0, 5}), "coin", 40);
    auto touchOnly = drops.DropItem(post.Add({-8, 0, 10}), "coin", 25);
    touchOnly->m_bPickable = false;  // as a tutorial's: only a touch takes it
    auto far = drops.DropItem(post.Add({0, 0, headless::Agent::kGuardRadius + 5}), "coin", 100);
    b.game.Seconds(20);
    EXPECT_TRUE(near->m_bPicked);
    EXPECT_TRUE(touchOnly->m_bPicked);
    EXPECT_FALSE(far->m_bPicked);
    EXPECT_EQ(b.game.host().battle().pickedGold, 65);
    EXPECT_EQ(b.game.host().battle().goldPicks, 2);
}

TEST(Agents, TheQuitterWalksIntoThemAndDies) {
    Battle b("quitter");
    b.Waves(8, 0.5);  // bound for the crystal, they strike the player in their way
    b.game.Seconds(60);
    EXPECT_TRUE(b.world().GetPlayer().IsLifeOver());
    EXPECT_EQ(b.Killed(), 0);
}

// Three goblins strike the crystal from one side and a lone one, nearer, from the other:
// walking into the nearest would leave the three at it; the quitter stands where the three
// strike him, and falls while the crystal stands.
TEST(Agents, TheQuitterDrawsTheCrystalsAttackersOntoHimself) {
    Battle b("quitter");
    const Vector3 c = b.crystal->GetPos();
    b.Goblin(c.Add({-2.9, 0, 0}), "gbl_ft_lv4", 3);
    for (double z : {-0.8, 0.0, 0.8}) b.Goblin(c.Add({3.3, 0, z}), "gbl_ft_lv4", 3);
    for (int s = 0; s < 300 && !b.world().GetPlayer().IsLifeOver(); ++s) b.game.Seconds(1);
    EXPECT_TRUE(b.world().GetPlayer().IsLifeOver());
    EXPECT_GT(b.crystal->GetCurHP(), 0.5 * b.crystal->GetMaxHP());
    EXPECT_EQ(b.Killed(), 0);
}

// A straggler too feeble to end him holds the wave: the quitter shoots it while the wave
// banner says more waves are to come, and leaves it alone in the last, where its death
// would win the level.
TEST(Agents, TheQuitterShootsAStragglerOnlyBeforeTheLastWave) {
    const struct {
        double wave, waves;
        bool shot;
    } cases[] = {{2, 4, true}, {4, 4, false}};
    for (const auto& t : cases) {
        SCOPED_TRACE(t.wave);
        Battle b("quitter");
        b.game.logic().module<ui::uiglobal>().SetNextWaveProgress(t.wave, t.waves);
        b.Goblin(b.world().GetPlayer().GetPos().Add({10, 0, 0}), "gbl_ft_lv2", 1);
        b.game.Seconds(15);
        EXPECT_EQ(b.Killed(), 0);  // not at once
        b.game.Seconds(30);
        EXPECT_EQ(b.Killed(), t.shot ? 1 : 0);
    }
}

// A dark portal on the way back to the crystal: the defender walks around it, the seeker
// walks into it once it is armed; one that opens while the defender is already walking
// (after it has looked for portals and found none) is passed by all the same.
TEST(Agents, TheDefenderPassesADarkPortalByAndTheSeekerWalksIn) {
    struct Case {
        const char* agent;
        int framesBefore;
    };
    for (const Case& c : {Case{"defender", 0}, Case{"seeker", 0}, Case{"defender", 10}}) {
        const std::string agent = c.agent;
        SCOPED_TRACE(agent + " " + std::to_string(c.framesBefore));
        Battle b(c.agent);
        const Vector3 post = b.crystal->GetPos();
        headless::HPlayer& me = b.game.host().world().player();
        me.SetPos({post.x, me.GetPos().y, post.z + 24});
        b.game.Frames(c.framesBefore);
        ASSERT_GT(me.GetPos().z, post.z + 12 + 4);  // still short of where the portal opens
        auto portal = b.game.logic().module<scripts::portal_arena>().AddPortalArena({post.x, me.GetPos().y, post.z + 12});
        double closest = 1e9;
        for (int i = 0; i < 30 * 20 && !portal->m_bEntered; ++i) {
            b.game.Frames(1);
            closest = std::min(closest, me.GetPos().Distance(*portal->m_pos));
        }
        if (agent == "seeker") {
            EXPECT_TRUE(portal->m_bEntered);
        } else {
            EXPECT_FALSE(portal->m_bEntered);
            EXPECT_GT(closest, 2.5);  // never within the walk-in's reach of 2
            EXPECT_LT(me.GetPos().Distance(post), 8);  // it got back all the same
        }
    }
}

// By its post the defender builds a site through the buttons it is shown, and raises it
// while the next level is unlocked and paid for; a locked element it leaves alone. With the
// field clear it walks to a site up to twice its radius away, not further.
TEST(Agents, TheDefenderBuildsAndRaisesTheTowersTheLogicOffers) {
    struct Case {
        double unlock, gold, level, goldLeft, at = 8;
    };
    const Case cases[] = {{0, 1000, 0, 1000}, {1, 1000, 1, 900},     {2, 1000, 2, 400},
                          {2, 300, 1, 200},   {1, 1000, 1, 900, 45}, {1, 1000, 0, 1000, 65}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::vector<double>{c.unlock, c.gold, c.at}));
        Battle b("defender");
        b.game.logic().host().ui().LoadFile("ui/ui.lyt");
        auto& gl = b.game.logic().global();
        gl.setGold(c.gold);
        gl.g_dt_fire_level = c.unlock;
        auto& dt = b.game.logic().module<scripts::defencetower>();
        scripts::DefTowerMgr mgr(dt.prototype());
        mgr.init();
        auto site = dt.AddDefTower(b.crystal->GetPos().Add({c.at, 0, 0}), mgr);
        site->init();
        for (int i = 0; i < 30 * 60; ++i) {
            b.game.Frames(1);
            site->update();  // the level's part of the frame
        }
        EXPECT_EQ(site->m_curLv, c.level);
        EXPECT_EQ(gl.GetGold(), c.goldLeft);
        EXPECT_EQ(site->m_bOpenTower, c.level > 0);
    }
}

// Goblins keep coming but none is on the crystal yet: the defender leaves the fight for a near
// site (set up once they are within its radius) whose build the gold shown covers.
TEST(Agents, TheDefenderBuildsBetweenTwoEnemiesNotYetOnTheCrystal) {
    Battle b("defender");
    b.game.logic().host().ui().LoadFile("ui/ui.lyt");
    auto& gl = b.game.logic().global();
    gl.setGold(1000);
    b.game.logic().module<ui::uiglobal>().UpDataMoney(0, 0);  // the counter it reads
    gl.g_dt_fire_level = 1;
    auto& dt = b.game.logic().module<scripts::defencetower>();
    scripts::DefTowerMgr mgr(dt.prototype());
    mgr.init();
    std::shared_ptr<scripts::DefTower> site;
    const Vector3 post = b.crystal->GetPos();
    auto inRadius = [&] {
        int n = 0;
        for (Enemy* e : b.enemies) n += e->GetCurHP() > 0 && e->GetPos().Distance(post) <= headless::Agent::kGuardRadius;
        return n;
    };
    int builtWith = -1;  // enemies alive within the defender's radius when it was built
    for (int i = 0; i < 30 * 30 && builtWith < 0; ++i) {
        if (i % 30 == 0 && b.enemies.size() < 30) {
            Enemy& e = b.world().NewEnemy(EnemyClass::GoblinWarrior);
            e.LoadAttribute("gbl_ft_lv4");
            e.SetPos(b.entries[b.enemies.size() % 2]);
            b.world().AddEntityRef(&e, group::kEnemy);
            b.enemies.push_back(&e);
        }
        b.game.Frames(1);
        if (!site && inRadius() > 0) {
            site = dt.AddDefTower(post.Add({8, 0, 0}), mgr);
            site->init();
        }
        if (!site) continue;
        site->update();
        if (site->m_curLv > 0) builtWith = inRadius();
    }
    ASSERT_TRUE(site);
    EXPECT_GT(builtWith, 0);
    EXPECT_EQ(gl.GetGold(), 900);
}

TEST(Agents, UnknownNamesMakeNoneAndTakeNoInput) {
    EXPECT_EQ(headless::Agent::Make("hero"), nullptr);
    for (auto name : headless::Agent::Names()) EXPECT_NE(headless::Agent::Make(name), nullptr) << name;
    testing::HeadlessGame g;
    EXPECT_FALSE(headless::Agent::Play(g.host(), "hero"));
    EXPECT_FALSE(g.host().input);
    EXPECT_TRUE(headless::Agent::Play(g.host(), "idle"));
    EXPECT_TRUE(g.host().input);
}

}  // namespace
}  // namespace ck
