/*
 * Calls the mine troll's script leaves by name and checks what they do to the enemy in the
 * headless world. Each test builds a fresh Tree, whose constructor makes the enemy, looks up its
 * actor by entity id and runs Init on that actor before the test calls another leaf. Effects are
 * read back from the enemy itself, so a leaf that moved only its actor would fail.
 */
#include <gtest/gtest.h>

#include "logic/objects/enemy/troll_mine/troll_mine_callback.h"
#include "tests/support/headless_game.h"

namespace ck {
namespace {

using namespace objects::enemy::troll_mine;

// The mine troll's leaves on the headless host's own engine object, called as its tree would.
struct Tree {
    Tree() {
        troll = &world().NewEnemy(EnemyClass::TrollMine);
        world().AddEntityRef(troll, group::kEnemy);
        actor = sg().GetEntity(troll->GetEntityId());
        call("Init", {Value(static_cast<HostObject*>(actor))});
    }
    headless::World& world() { return g.host().world(); }
    headless::HSGlobal& sg() { return g.host().sGlobal(); }
    // A leaf called without arguments still receives one empty Value; pass {} to send none, as the
    // GetTarget check does. The result is dereferenced unchecked, so m has to name a leaf the
    // table can run.
    Value call(std::string_view m, std::vector<Value> args = {Value()}) {
        return *g.logic().table(troll_mine_callback::kPath)->call(m, args);
    }
    testing::HeadlessGame g;
    Enemy* troll = nullptr;
    BevActor* actor = nullptr;
};

TEST(BehaviourLeaves, InitMovesTheWorldsTrollAndTheTargetIsThePlayer) {
    Tree t;
    ASSERT_NE(t.actor, nullptr);
    EXPECT_EQ(t.sg().GetEntity(t.troll->GetEntityId()), t.actor);  // one actor per entity
    EXPECT_EQ(t.troll->GetPos().ToString(), Vector3(0.8, -17, 45).ToString());
    EXPECT_EQ(static_cast<headless::HBevActor*>(t.actor)->tree, "bev_troll_attack");
    EXPECT_TRUE(t.g.journal().contains("print", "Init"));
    EXPECT_EQ(t.call("GetTarget", {}).asNumber(), t.world().GetPlayer().GetEntityId());
}

TEST(BehaviourLeaves, TheWalkToThePlayerRunsInTheWorldAndEndsAtEight) {
    Tree t;
    t.world().GetPlayer().SetPos(t.troll->GetPos().Add({30, 0, 0}));
    double result = BT_RUNNING;
    int frames = 0;
    // Each turn is one call and one frame, the way a tree ticks a leaf that is still running. The
    // cap of 600 turns makes a walk that never arrives fail the assertion below instead of
    // hanging.
    while (result == BT_RUNNING && frames++ < 600) {
        result = t.call("GotoTarget").asNumber();
        t.g.Frames(1);
    }
    ASSERT_EQ(result, BT_SUCCESS);
    const double d = t.troll->GetPos().Distance(t.world().GetPlayer().GetPos());
    EXPECT_LE(d, 8);
    EXPECT_GT(d, 7);
    t.g.Frames(30);  // stopped where it was
    EXPECT_NEAR(t.troll->GetPos().Distance(t.world().GetPlayer().GetPos()), d, 1e-9);
}

TEST(BehaviourLeaves, NoActorForAnIdNeverGivenAndAGoneTrollChangesNoMore) {
    Tree t;
    EXPECT_EQ(t.sg().GetEntity(9999), nullptr);
    const Vector3 at = t.troll->GetPos();
    t.troll->DieOver();
    t.actor->SetPosition({1, 2, 3});
    EXPECT_EQ(t.troll->GetPos().ToString(), at.ToString());
    EXPECT_EQ(t.call("OnIdle").asNumber(), BT_SUCCESS);
}

}  // namespace
}  // namespace ck
