#include <gtest/gtest.h>

#include "logic/scripts/ai.h"
#include "tests/support/route_field.h"

namespace ck {
namespace {

using scripts::ai::AITrigger;
using scripts::ai::EscapeCenter;
using scripts::ai::Portal;
using scripts::ai::PortalRow;
using scripts::ai::RouteRow;
using scripts::ai::Steering;
using testing::RouteField;

constexpr const char* kFixture = "scene/levels/fixture/fixture.lv";

// Points 1 and 2 share stage 1; point 3 branches on its state; point 4 sets a mode the
// roll replaces outside escape mode.
const RouteRow kRows[] = {
    {"AIPoints1", 1, [](Steering& s) { s.walk(3); }},
    {"AIPoints2", 1, [](Steering& s) { s.walk(4); }},
    {"AIPoints3", 2, [](Steering& s) { s.walk(s.point.m_state == 1 ? 1 : 2); }},
    {"AIPoints4", 3,
     [](Steering& s) {
         s.attack(1);
         s.walkGoal();
     }},
};
const PortalRow kPortals[] = {{"Portal1_1", 2}, {"Portal1_2", 1}};

struct Field : RouteField {
    explicit Field(double mode = GM_STORY) : RouteField(kFixture, mode) {
        routes().Build({.points = kRows, .portals = kPortals, .escape = mode == GM_ESCAPE});
    }
    AITrigger& at(int k) { return *routes().AIPoints.at(static_cast<size_t>(k) - 1); }
    // An enemy out of every sphere, so that only the test's calls reach the points.
    Enemy* enemy(const char* id = "gbl_ft") { return make(Value(id), {0, 0, 60}); }
    headless::EntityState& st(Entity* e) { return headless::World::state(e); }
};

TEST(AITrigger, SteersAnEnemyOncePerStageAndLeavesThePlayerAndTrollsAlone) {
    Field f;
    Enemy* e = f.enemy();
    f.at(1).Enter(e);
    EXPECT_EQ(f.st(e).moveAI, 1);
    EXPECT_EQ(f.st(e).goal, f.point(3));
    EXPECT_TRUE(e->IsTriggerLevel(1));
    EXPECT_EQ(f.at(1).m_counter, 1);
    // The same point again and its twin of the same stage: nothing, nothing counted.
    f.at(1).Enter(e);
    f.at(2).Enter(e);
    EXPECT_EQ(f.st(e).goal, f.point(3));
    EXPECT_EQ(f.at(1).m_counter + f.at(2).m_counter, 1);
    // Stages need not come in order.
    f.at(4).Enter(e);
    EXPECT_TRUE(e->IsTriggerLevel(3));

    f.at(1).Enter(&f.world().GetPlayer());
    Enemy* troll = f.enemy("troll");
    f.at(1).Enter(troll);
    EXPECT_EQ(f.at(1).m_counter, 1);
    EXPECT_EQ(f.st(troll).moveAI, 0);
}

TEST(AITrigger, StateTurnsAfterEverySixHandledEntries) {
    Field f;
    std::string roads;
    for (int i = 0; i < 19; ++i) {
        Enemy* e = f.enemy();
        f.at(3).Enter(e);
        f.at(3).Enter(e);  // ignored, so not counted
        roads += f.st(e).goal == f.point(1) ? '1' : '0';
    }
    EXPECT_EQ(roads, "0000001111110000001");
}

TEST(AITrigger, TheRollReplacesTheGraphsModeExceptInEscape) {
    for (double mode : {double(GM_STORY), double(GM_ESCAPE)}) {
        SCOPED_TRACE(mode);
        Field f(mode);
        Enemy* e = f.enemy();
        f.draws({0.3});
        f.at(4).Enter(e);
        // Far from the crystal a draw of 0.3 gives mode 2; in escape no draw is made.
        EXPECT_EQ(f.st(e).attackAI, mode == GM_ESCAPE ? 1 : 2);
        EXPECT_EQ(f.g.host().core().random.scriptedLeft(), mode == GM_ESCAPE ? 1u : 0u);
    }
}

TEST(EnemyAttackDecide, ModeBySplitOfDistanceAndDraw) {
    struct Case {
        double distance, u, mode;
    } cases[] = {
        {10, 0.05, 0}, {10, 0.1, 2}, {10, 0.49, 2}, {10, 0.5, 3}, {44.9, 0.89, 3}, {44.9, 0.9, 1},
        {45, 0.05, 1}, {45, 0.1, 2}, {60, 0.69, 2}, {60, 0.7, 3},  {60, 0.99, 3},
    };
    Field f;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.distance) + " " + std::to_string(c.u));
        Enemy* e = f.enemy();
        e->SetPos(f.level.m_crystal->GetPos().Add({0, 0, c.distance}));
        f.draws({c.u});
        f.routes().EnemyAttackDecide(*e);
        EXPECT_EQ(f.st(e).attackAI, c.mode);
    }
}

TEST(EscapeCenter, CountsEachEscapeOnceAndChangesItsLookAtItsThresholds) {
    struct Case {
        double limit, look1, look2;
    } cases[] = {{15, 4, 12}, {20, 5, 16}, {25, 6, 20}, {35, 8, 28}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limit);
        Field f(GM_ESCAPE);
        f.level.m_waveMgr.m_troLoseSum = c.limit;
        EscapeCenter& goal = *f.routes().Center;
        EXPECT_EQ(goal.m_center, f.world().scene()->sphere("Central")->centre);
        goal.Enter(&f.world().GetPlayer());
        for (double n = 1; n < c.limit; ++n) {
            Enemy* e = f.enemy();
            goal.Enter(e);
            EXPECT_FALSE(f.world().inGroup(e, group::kEnemy));
            EXPECT_EQ(f.level.m_waveMgr.m_enemyLost, n);
            EXPECT_EQ(goal.m_state, n < c.look1 ? 0 : n < c.look2 ? 1 : 2) << n;
        }
        EXPECT_EQ(f.lines("sound", "audio/dec_center_dark_loop.ogg"), 1u);
        EXPECT_EQ(f.lines("effect", "dec_center_dark.fxp"), 1u);
    }
}

TEST(EscapeCenter, TakesWalkersThatTheHostReports) {
    Field f(GM_ESCAPE);
    std::vector<Enemy*> walkers = f.walkers({1, 2}, 3);
    f.g.Seconds(60);
    EXPECT_EQ(f.routes().Center->m_counter, 6);
    for (Enemy* e : walkers) EXPECT_FALSE(f.world().inGroup(e, group::kEnemy)) << testing::Describe(e);
}

// The level's frame is stood in for by the test's input hook.
struct PortalField : Field {
    // started: the portals have had their first update.
    explicit PortalField(bool started = true) {
        g.host().input = [this](headless::HeadlessHost&) { routes().UpdatePortals(); };
        if (started) g.Frames(1);
    }
    Portal& portal(int j) { return *routes().PTPoints.at(static_cast<size_t>(j) - 1); }
    Vector3 playerPos() { return world().GetPlayer().GetPos(); }
    // Frames until the player's place changes (at most n).
    int framesUntilMoved(int n) {
        Vector3 from = playerPos();
        for (int i = 1; i <= n; ++i) {
            g.Frames(1);
            if (!(playerPos() == from)) return i;
        }
        return -1;
    }
    // The first update at which a timer summed from frame times is above `limit`, after
    // the update `after` (one step a frame).
    static int FirstAbove(double limit, int after) {
        double t = 0;
        for (int i = 1;; ++i) {
            t += 1.0 / 30;
            if (i > after && t > limit) return i;
        }
    }
};

TEST(Portal, SendsThePlayerToItsMateAndNotStraightBack) {
    PortalField f;
    const Vector3 a = f.portal(1).m_center, b = f.portal(2).m_center;
    f.world().GetPlayer().SetPos(a);
    f.g.Frames(1);  // the host reports the entry
    EXPECT_TRUE(f.g.logic().global().g_bPorting);
    const int step2 = PortalField::FirstAbove(0.1, 0);
    const int gone = PortalField::FirstAbove(0.2, step2);
    EXPECT_EQ(f.framesUntilMoved(30), gone);
    EXPECT_EQ(f.playerPos(), Vector3(0, -10000, -10000));
    EXPECT_EQ(f.framesUntilMoved(30), PortalField::FirstAbove(0.6, gone) - gone);
    EXPECT_EQ(f.playerPos(), b);
    EXPECT_FALSE(f.g.logic().global().g_bPorting);
    EXPECT_EQ(f.lines("effect", "dec_portal_close.fxp"), 1u);
    // Standing in the mate does nothing; out and in again goes back.
    EXPECT_EQ(f.framesUntilMoved(60), -1);
    f.world().GetPlayer().SetPos(b.Add({10, 0, 0}));
    f.g.Frames(2);
    f.world().GetPlayer().SetPos(b);
    f.g.Frames(1);
    f.g.Seconds(1);
    EXPECT_EQ(f.playerPos(), a);
}

// A player reported inside a portal before its first update (the host's first trigger
// pass runs before the level's first frame): the cancelled teleport strands nobody.
TEST(Portal, AnEntryBeforeTheFirstUpdateLeavesThePortalsUsable) {
    PortalField f(false);
    const Vector3 a = f.portal(1).m_center, b = f.portal(2).m_center;
    f.world().GetPlayer().SetPos(a);
    f.portal(1).Enter(&f.world().GetPlayer());
    ASSERT_TRUE(f.g.logic().global().g_bPorting);
    const size_t followed = f.lines("camera", "type 2");
    f.g.Frames(20);
    EXPECT_FALSE(f.g.logic().global().g_bPorting);
    EXPECT_EQ(f.lines("camera", "type 2"), followed + 1);  // the camera follows the player again
    EXPECT_EQ(f.playerPos(), a);
    f.world().GetPlayer().SetPos(a.Add({10, 0, 0}));
    f.g.Frames(2);
    f.world().GetPlayer().SetPos(a);
    f.g.Frames(1);
    f.g.Seconds(1);
    EXPECT_EQ(f.playerPos(), b);
}

TEST(Portal, IgnoresEnemiesAndThePlayerWhileATeleportRuns) {
    PortalField f;
    f.portal(2).Enter(f.enemy());
    EXPECT_FALSE(f.g.logic().global().g_bPorting);
    f.portal(1).Enter(&f.world().GetPlayer());
    f.portal(2).Enter(&f.world().GetPlayer());
    EXPECT_FALSE(f.portal(2).m_bPlayerIn);
    EXPECT_EQ(f.lines("effect", "dec_portal_active.fxp"), 1u);
}

}  // namespace
}  // namespace ck
