/*
 * Measures who loses health, how much and when, as enemies, the player, traps, wards and a tower
 * fight on a bare scene. Each test places its fighters through Ground, lets game time run, and
 * compares the health lost with figures worked out from the records it passed in. The enemies
 * share one log, so a test can also check how many hits were announced in all. Time is part of
 * what is tested: the waits are cut to end just before or just after an expected blow, so changing
 * one shifts the sums that follow.
 */
#include <gtest/gtest.h>

#include "headless/sim/records.h"
#include "tests/headless/recorder.h"
#include "tests/support/headless_game.h"

namespace ck {
namespace {

constexpr const char* kFixture = "scene/levels/fixture/fixture.lv";

// The fixture scene with no crystal unless asked: enemies stand where they are put.
struct Ground {
    Ground() {
        world().sceneLoaded(kFixture);
        world().GetPlayer().SetPos({0, 0, 500});
    }
    headless::World& world() { return game.host().world(); }
    // The default 1e5 health outlasts the blows dealt here, so a loss can be summed over a whole
    // test without a death ending it. The recorder takes the place of the enemy's script table and
    // writes into the shared log.
    Enemy& enemy(const Vector3& at, EnemyClass cls = EnemyClass::Clay, double hp = 1e5) {
        Enemy& e = world().NewEnemy(cls);
        e.SetPos(at);
        e.SetMaxHP(hp);
        e.SetCurHP(hp);
        world().AddEntityRef(&e, group::kEnemy);
        e.SetScriptCallback(std::make_shared<testing::Recorder>(log));
        return e;
    }
    CrystalTower& crystal() {
        CrystalTower& c = world().NewCrystalTower();
        c.SetPos({0, 0, 0});
        c.LoadAttribute("crystal");
        world().AddEntityRef(&c, group::kCrystal);
        return c;
    }
    static double lost(Enemy& e) { return e.GetMaxHP() - e.GetCurHP(); }
    testing::HeadlessGame game;
    testing::Log log;
};

TEST(Combat, AMeleeEnemyBoundForTheCrystalStrikesThePlayerInItsWay) {
    struct Case {
        const char* what;
        EnemyClass cls;
        Vector3 player;
        bool playerHit, crystalHit;
    };
    // The warriors start 10 from the crystal. With the player 1.5 ahead the blow falls on the
    // player; with the player 6 to the side one second is too short to hit either. The archer has
    // the player only 1 away and still hits the crystal.
    const Case cases[] = {
        {"warrior, player within its reach", EnemyClass::GoblinWarrior, {0, 0, 8.5}, true, false},
        {"warrior, player aside", EnemyClass::GoblinWarrior, {6, 0, 10}, false, false},
        {"archer shoots its own target", EnemyClass::GoblinArcher, {0, 0, 9}, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Ground g;
        CrystalTower& crystal = g.crystal();
        Player& p = g.world().GetPlayer();
        p.SetPos(c.player);
        g.enemy({0, 0, 10}, c.cls);
        g.game.Seconds(1);
        EXPECT_EQ(p.GetCurHP() < p.GetMaxHP(), c.playerHit);
        EXPECT_EQ(crystal.GetCurHP() < crystal.GetMaxHP(), c.crystalHit);
    }
}

// Builds a mine with a fuse of 1 s and a reach of 3; the last two arguments add a harm that goes
// on after the blast and default to none.
TrapLevelRecord Mine(double atk, double times, double life = 120, double dps = 0, double lasting = 0) {
    TrapLevelRecord r;
    r.triggerRadius = 3;
    r.delayTime = 1;
    r.atk = atk;
    r.triggerTimes = times;
    r.life = life;
    r.debuffDPS = dps;
    r.debuffDuration = lasting;
    return r;
}

// A bolt bursts on its target: the enemies close by share the blow, those further off do
// not. The player fights of itself only where it stands: a walk order holds its fire.
TEST(Combat, ThePlayersBoltBurstsAndAWalkHoldsItsFire) {
    Ground g;
    Player& p = g.world().GetPlayer();
    p.SetPos({0, 0, 0});
    p.EnableAutoAttack(true);
    Enemy& target = g.enemy({0, 0, 6});
    Enemy& beside = g.enemy({2.5, 0, 6});
    Enemy& apart = g.enemy({-4, 0, 6});
    // One frame is enough for the first shot to land. Measured from the target, the neighbour at
    // 2.5 takes the full blow, not a share of it, and the one at 4 takes nothing.
    g.game.Frames(1);
    const double blow = headless::PlayerFight().damage;
    EXPECT_EQ(Ground::lost(target), blow);
    EXPECT_EQ(Ground::lost(beside), blow);
    EXPECT_EQ(Ground::lost(apart), 0);

    g.game.Seconds(1);
    // The baseline is read after a second of free firing, so the equality below covers only the
    // two seconds of walking.
    const double before = Ground::lost(target) + Ground::lost(beside);
    g.world().walkTo({0, 0, -100});
    g.game.Seconds(2);
    EXPECT_EQ(Ground::lost(target) + Ground::lost(beside), before);
    const double held = Ground::lost(target);
    g.world().attack(&target);  // an order walks it back into reach and fights
    g.game.Seconds(3);
    EXPECT_GT(Ground::lost(target), held);
}

TEST(Combat, TrapsGoOffUnderEnemiesAfterTheirDelayAsOftenAsTheirRecordSays) {
    Ground g;
    Trap& once = g.world().NewTrap(Mine(30, 1));
    Trap& twice = g.world().NewTrap(Mine(50, 2));
    Trap& idle = g.world().NewTrap(Mine(999, 1, 5));
    once.SetPos({0, 0, 0});
    twice.SetPos({100, 0, 0});
    idle.SetPos({-100, 0, 0});
    // The reach of 3 decides who is hit: the enemy at 2 is inside the first mine, the one at 4
    // outside it, and the third stands 1 from the second mine. The idle mine has nobody near and a
    // life of 5 s.
    for (Trap* t : {&once, &twice, &idle}) g.world().AddEntityRef(t, group::kTrap);
    Enemy& over = g.enemy({2, 0, 0});
    Enemy& beside = g.enemy({4, 0, 0});
    Enemy& under = g.enemy({100, 0, 1});
    g.game.Seconds(0.9);
    EXPECT_EQ(Ground::lost(over), 0);  // the fuse still burns
    g.game.Seconds(0.2);
    EXPECT_EQ(Ground::lost(over), 30);
    EXPECT_EQ(Ground::lost(beside), 0);
    EXPECT_EQ(Ground::lost(under), 50);
    EXPECT_FALSE(g.world().inGroup(&once, group::kTrap));  // its one blast spent
    EXPECT_TRUE(g.world().inGroup(&twice, group::kTrap));
    // By now 2.2 s have passed, time for a second fuse of 1 s after the first blast: 50 + 50 =
    // 100, and the second mine is used up as well.
    g.game.Seconds(1.1);
    EXPECT_EQ(Ground::lost(under), 100);
    EXPECT_FALSE(g.world().inGroup(&twice, group::kTrap));
    EXPECT_TRUE(g.world().inGroup(&idle, group::kTrap));
    g.game.Seconds(3);  // nobody came: it lies its life out
    EXPECT_FALSE(g.world().inGroup(&idle, group::kTrap));
    // One hit from the first mine and two from the second. The enemy at 4 writes to the same log,
    // so a hit on it would show up as a fourth entry.
    EXPECT_EQ(g.log, (testing::Log{"FlyHit", "FlyHit", "FlyHit"}));
}

TEST(Combat, ATrapsBlastLeavesALastingHarmAtItsRate) {
    Ground g;
    Trap& t = g.world().NewTrap(Mine(30, 1, 120, 10, 4));
    g.world().AddEntityRef(&t, group::kTrap);
    Enemy& e = g.enemy({1, 0, 0});
    g.game.Seconds(1.1);
    EXPECT_EQ(Ground::lost(e), 30);
    g.game.Seconds(5);
    // The blast gives 30 and the harm 10 a second for 4 s, so 70 in all; the tolerance allows half
    // a second of harm either way. The wait of 5 s outlasts the harm, which shows that it ends.
    EXPECT_NEAR(Ground::lost(e), 30 + 10 * 4, 5.01);
    EXPECT_TRUE(g.game.host().journal().contains("buff", "0 on Clay#" + FormatNumber(e.GetEntityId())));
}

WardLevelRecord Lava(bool active) {
    WardLevelRecord r;
    r.effectRadius = 14;
    r.buffDamagePerS = 200;
    r.buffDuration = 1.5;
    r.life = 5;
    r.active = active;
    return r;
}

TEST(Combat, AWardHarmsWhoStandsInItAtItsRateForItsLife) {
    // The inactive ward is the control: it lies as long as the active one and goes at the same
    // time, but nobody loses health to it.
    for (bool active : {true, false}) {
        SCOPED_TRACE(active);
        Ground g;
        Ward& w = g.world().NewWard(Lava(active));
        w.SetPos({0, 0, 0});
        g.world().AddEntityRef(&w, group::kTrap);
        Enemy& in = g.enemy({10, 0, 0});
        Enemy& out = g.enemy({15, 0, 0});
        g.game.Seconds(2);
        // Two seconds at 200 a second make 400, give or take half a second's worth. The reach of
        // 14 takes in the enemy at 10 and leaves out the one at 15.
        EXPECT_NEAR(Ground::lost(in), active ? 400 : 0, 100.01);
        EXPECT_EQ(Ground::lost(out), 0);
        g.game.Seconds(3.1);
        EXPECT_FALSE(g.world().inGroup(&w, group::kTrap));
        // The harm lasts its time after the ward has gone, then stops.
        const double atEnd = Ground::lost(in);
        g.game.Seconds(3);
        // The buff lasts 1.5 s, so 1.5 * 200 = 300 more are due once the ward is gone. Waiting 3
        // s, twice that time, would expose a harm that never stopped.
        EXPECT_NEAR(Ground::lost(in), atEnd + (active ? 300 : 0), 100.01);
        EXPECT_NEAR(Ground::lost(in), active ? 200 * 5 + 300 : 0, 200.01);
    }
}

// A tower keeps its fighting values from shot to shot; talent data written to its id,
// or another id, counts from its next shot.
TEST(Combat, ATowersNextShotTakesItsNewTalentDataAndRecord) {
    Ground g;
    DefenseTower& t = g.world().NewDefenseTower();
    t.SetPos({0, 0, 0});
    t.SetAttributeId("dt_fire");
    // With 10 s between shots, each later wait of 10 s holds exactly one shot, so every change of
    // data can be read off a single blow.
    t.SetAttackInterval(10);
    t.ActiveTower();
    g.world().AddEntityRef(&t, group::kTower);
    Enemy& e = g.enemy({10, 0, 0});
    g.game.Seconds(1);
    const double shot = Ground::lost(e);
    ASSERT_GT(shot, 0);
    auto& data = g.game.host().gameData();
    data.AddModifierEntity("dt_fire");
    data.ModifierData("dt_fire", 0, 1);  // fire attack doubled
    g.game.Seconds(10);
    // One plain shot and one doubled make 1 + 2 = 3 shots. The ice shot below adds 25/40 of the
    // first, 3.625 in all; had the fire data still counted, it would add twice that.
    EXPECT_DOUBLE_EQ(Ground::lost(e), 3 * shot);
    t.SetAttributeId("dt_ice");  // 25 against fire's 40, without the fire data
    g.game.Seconds(10);
    EXPECT_DOUBLE_EQ(Ground::lost(e), 3 * shot + shot * 25 / 40);
}

}  // namespace
}  // namespace ck
