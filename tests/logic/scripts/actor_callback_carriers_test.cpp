/*
 * Tests the wagon that carries cannons in its seats, the evil cannon that calls demons, and the
 * plain cannon that reacts to no events. Enemies are made in a simulated battle, then events are
 * raised on them or table methods are called directly. Results are read from the table's fields,
 * the host enemy, the enemy group, the kill count and the pickups. The cannon and its demons share
 * state: each demon holds its cannon as its father, and its death lowers the cannon's count.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "logic/scripts/actor_callback_carriers.h"
#include "logic/scripts/actor_callback_demons.h"
#include "tests/support/enemy_battle.h"

namespace ck {
namespace {

using scripts::cb_evil_cannon;
using scripts::cb_wagon;
using testing::EnemyBattle;

TEST(Wagon, SpeedLimitReadOnTheFirstFrameSlowedAndRestored) {
    EnemyBattle b;
    auto tank = b.make(Value::List({"tank", "RailTrack1", "gbl_ac_blue", "gbl_ac_fire"}));
    auto& w = b.table<cb_wagon>(tank);
    auto& h = b.H(tank.enemy);
    const double limit = h.GetMaxSpeed();
    // The host's frame call, without a rail to run on.
    w.update(tank.enemy);
    EXPECT_FALSE(w.m_bFistRun);
    EXPECT_EQ(w.m_maxSpeed, limit);
    b.raise(tank, "msg_slowdown");
    b.raise(tank, "msg_slowdown");
    // Each slowdown divides the current limit by three, so two of them leave a ninth.
    EXPECT_DOUBLE_EQ(h.GetMaxSpeed(), limit / 9);
    // Reading the limit again here would store the slowed value, and msg_speedUp, which goes back
    // to the stored limit in one step, could no longer restore the full speed.
    w.update(tank.enemy);  // later frames do not read the limit again
    EXPECT_EQ(w.m_maxSpeed, limit);
    b.raise(tank, "msg_speedUp");
    EXPECT_EQ(h.GetMaxSpeed(), limit);
}

TEST(Wagon, AttackCryTurnsTheSeatOneCannonOnTheCrystal) {
    EnemyBattle b;
    auto tank = b.make(Value::List({"tank", "RailTrack1", "gbl_ac_blue", "gbl_ac_fire"}));
    auto& w = b.table<cb_wagon>(tank);
    b.raise(tank, "msg_atkCry");
    EXPECT_EQ(headless::World::state(w.m_seat1).attackAI, 0);
    w.m_seat1 = nullptr;  // an empty seat ignores the cry
    b.raise(tank, "msg_atkCry");
}

// Removal is not a death: the seats are emptied in both the table and the host enemy, but there is
// no kill credit and the drop mark stays unset.
TEST(Wagon, RemovalDismountsLeavesTheGroupAndGivesNothing) {
    EnemyBattle b;
    auto tank = b.make(Value::List({"tank", "RailTrack1", "gbl_ac_blue", "gbl_ac_fire"}));
    auto& w = b.table<cb_wagon>(tank);
    auto& h = b.H(tank.enemy);
    b.raise(tank, "msg_remove");
    EXPECT_EQ(w.m_seat1, nullptr);
    EXPECT_EQ(w.m_seat2, nullptr);
    EXPECT_EQ(w.m_seat3, nullptr);
    EXPECT_TRUE(h.seats.empty());
    EXPECT_FALSE(h.collision);
    EXPECT_FALSE(b.g.host().world().inGroup(tank.enemy, group::kEnemy));
    EXPECT_EQ(b.global().g_totalKill, 0);
    EXPECT_FALSE(w.m_bDroped);
}

TEST(Wagon, DestroyedWagonsCreditOnceAndDropTheirPack) {
    for (const char* kind : {"tank", "evil_tank_ice"}) {
        SCOPED_TRACE(kind);
        EnemyBattle b;
        auto tank = b.make(Value::List({kind, "RailTrack1", "gbl_ac_blue", "gbl_ac_fire"}));
        ASSERT_NE(tank.enemy, nullptr);
        b.raise(tank, "msg_drop");
        // The second drop must change nothing: m_bDroped is set by then, and the kill count stays
        // at 1.
        b.raise(tank, "msg_drop");
        EXPECT_EQ(b.global().g_totalKill, 1);
        EXPECT_TRUE(tank.table->m_bDroped);
        const size_t placed = b.pickups().size();
        // The drop number is an upper limit here, so fewer pickups than that also pass.
        EXPECT_LE(placed, *tank.table->m_dropNum);
        const auto& pack = tank.table->m_dropItems;
        for (auto* p : b.pickups())
            EXPECT_TRUE(std::any_of(pack.begin(), pack.end(), [&](const auto& e) { return e.kind == p->m_func.kind; }))
                << p->m_func.kind;
    }
}

struct Cannon : EnemyBattle {
    // Members are initialised in the order they are declared, so gun must stay before t, which
    // refers to the table of the enemy just made.
    Cannon() : gun(make("evil_cannon_fire", {3, 0, 3})), t(table<cb_evil_cannon>(gun)) {}
    size_t demons() {
        size_t n = 0;
        for (auto* e : g.host().world().group(group::kEnemy)) {
            auto cb = e->GetScriptCallback();
            // Either cast succeeding adds one. The count covers all demons still in the enemy
            // group, including one that has had msg_die.
            n += dynamic_cast<scripts::cb_abyss_demon_m*>(cb.get()) || dynamic_cast<scripts::cb_abyss_demon_r*>(cb.get());
        }
        return n;
    }
    scripts::EnemyMade gun;
    cb_evil_cannon& t;
};

TEST(EvilCannon, CallsDemonsOfItsElementUpToSixAlive) {
    Cannon c;
    // The draws sit on both sides of the choice: 0.49 gives the ranged demon and 0.5 the melee
    // one.
    c.draws({0.49, 0.5});
    c.t.OnAfterPhase(1, 2, 3);
    c.t.OnAfterPhase(1, 2, 3);
    EXPECT_EQ(c.t.m_afterPos.ToString(), Vector3(1, 2, 3).ToString());
    auto all = c.g.host().world().group(group::kEnemy);
    auto* ranged = dynamic_cast<scripts::cb_abyss_demon_r*>(all[all.size() - 2]->GetScriptCallback().get());
    auto* melee = dynamic_cast<scripts::cb_abyss_demon_m*>(all.back()->GetScriptCallback().get());
    ASSERT_NE(ranged, nullptr);
    ASSERT_NE(melee, nullptr);
    EXPECT_EQ(ranged->m_name, "abyss_demon_r_f");
    EXPECT_EQ(melee->m_name, "abyss_demon_m_f");
    EXPECT_EQ(melee->m_father.get(), &c.t);
    // These bring the calls to seven, but the last is refused because six demons are already
    // counted.
    for (int i = 0; i < 5; ++i) c.t.OnAfterPhase(0, 0, 0);
    EXPECT_EQ(c.t.m_curSummoned, 6);
    EXPECT_EQ(c.demons(), 6u);
    // A demon's death frees one place, once, however often it is raised.
    c.g.Raise(all.back(), "msg_die");
    c.g.Raise(all.back(), "msg_die");
    EXPECT_EQ(c.t.m_curSummoned, 5);
    c.t.OnAfterPhase(0, 0, 0);
    // Seven are in the group although the cap is six: the dead demon is still there, while
    // m_curSummoned counts only the living.
    EXPECT_EQ(c.demons(), 7u);
    EXPECT_EQ(c.t.m_curSummoned, 6);
}

// The scene's count must be below 26 for a call to work: at 26 no demon comes, at 25 one does.
TEST(EvilCannon, SceneCapOfTwentySixEnemies) {
    for (const auto& [counted, calls] : {std::pair{26.0, false}, std::pair{25.0, true}}) {
        SCOPED_TRACE(counted);
        Cannon c;
        c.fillEnemies(counted);
        c.t.OnAfterPhase(0, 0, 0);
        EXPECT_EQ(c.demons(), calls ? 1u : 0u);
    }
}

TEST(EvilCannon, DropCreditsOnceAndADemonOutlivingItsCannonIsSafe) {
    Cannon c;
    c.draws({0.9});
    c.t.OnAfterPhase(0, 0, 0);
    auto demon = c.g.host().world().group(group::kEnemy).back();
    std::weak_ptr<LogicTable> cannonTable = c.gun.table;
    c.raise(c.gun, "msg_drop");
    c.raise(c.gun, "msg_drop");
    EXPECT_EQ(c.global().g_totalKill, 1);
    // The enemy and the fixture both own the cannon's table. Both let go of it here, so the
    // demon's father pointer is what keeps it alive for the events below.
    c.gun.enemy->SetScriptCallback(nullptr);
    c.gun.table.reset();
    EXPECT_FALSE(cannonTable.expired());  // the demon keeps its father
    c.g.Raise(demon, "msg_die");
    c.g.Raise(demon, "msg_drop");
    // One credit came from the cannon and one from the demon, whose events still work after its
    // cannon was released.
    EXPECT_EQ(c.global().g_totalKill, 2);
}

// Unlike the evil cannon, the plain one gives no credit, sets no drop mark and leaves no pickups
// when the same events are raised.
TEST(PlainCannon, GetsNoEvents) {
    EnemyBattle b;
    auto m = b.make("cannon");
    b.raise(m, "msg_die");
    b.raise(m, "msg_drop");
    EXPECT_EQ(b.global().g_totalKill, 0);
    EXPECT_FALSE(m.table->m_bDroped);
    EXPECT_TRUE(b.pickups().empty());
}

}  // namespace
}  // namespace ck
