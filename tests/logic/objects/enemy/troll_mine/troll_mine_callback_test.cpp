/*
 * Drives the mine troll's script leaves through the logic's table calls, with fakes for the actor
 * and the host globals. The fixture installs the fake globals, then calls Init with the fake
 * troll. After that a test feeds time through Update, polls a leaf and compares its return value
 * or the calls that the fakes recorded. A leaf keeps its state between polls, so the order of
 * Update, OnAnimOver and the polls is part of what is tested.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "host/s_global.h"
#include "logic/objects/enemy/troll_mine/troll_mine_callback.h"
#include "tests/support/headless_game.h"

namespace ck {
namespace {

using namespace objects::enemy::troll_mine;

struct FakeActor : BevActor {
    void SetPosition(const Vector3& p) override { pos = p; }
    Vector3 GetPosition() override { return pos; }
    void SetColliderBox(double r, double h) override { calls.push_back("SetColliderBox " + FormatNumber(r) + " " + FormatNumber(h)); }
    void GiveOrder(std::string_view t, double, double) override { calls.push_back("GiveOrder " + std::string(t)); }
    void GiveAnimation(std::string_view g) override { calls.push_back("GiveAnimation " + std::string(g)); }
    // Indexing the map creates a missing entry as 0, so a parameter that was never set reads as 0.
    double GetParameter(std::string_view n) override { return params[std::string(n)]; }
    void SetParameter(std::string_view n, double v) override { params[std::string(n)] = v; }
    void GotoTarget(double) override { ++walks; }
    void StopMove() override { ++stops; }
    Vector3 pos;
    std::map<std::string, double> params;
    std::vector<std::string> calls;
    int walks = 0, stops = 0;
};

// One object plays both the globals and the entity system. Only the name "Player" gives id 7, and
// only id 7 gives an actor; other names give 0 and other ids null.
struct FakeSGlobal : SGlobal, EntitySys {
    EntitySys& GetEntitySys() override { return *this; }
    void Print(std::string_view t) override { prints.push_back(std::string(t)); }
    double GetEntityID(std::string_view n) override { return n == "Player" ? 7 : 0; }
    BevActor* GetEntity(double id) override { return id == 7 ? &player : nullptr; }
    FakeActor player;
    std::vector<std::string> prints;
};

struct Leaves {
    Leaves() {
        g.host().host().setSGlobal(&sg);
        call("Init", {Value(static_cast<HostObject*>(&troll))});
    }
    // The host keeps a raw pointer to sg, so it is cleared here, before the members go. They are
    // destroyed in reverse order, which means g outlives sg.
    ~Leaves() { g.host().host().setSGlobal(nullptr); }
    Value call(std::string_view m, std::vector<Value> args = {}) {
        return *g.logic().table(troll_mine_callback::kPath)->call(m, args);
    }
    testing::HeadlessGame g;
    FakeSGlobal sg;
    FakeActor troll;
};

TEST(MineTrollLeaves, InitPlacesAndGivesTheTree) {
    Leaves l;
    EXPECT_EQ(l.troll.pos.ToString(), Vector3(0.8, -17, 45).ToString());
    EXPECT_EQ(l.troll.calls, (std::vector<std::string>{"SetColliderBox 2 3", "GiveOrder bev_troll_attack",
                                                       "GiveAnimation anim_graph0"}));
    EXPECT_EQ(l.sg.prints, std::vector<std::string>{"Init"});
    EXPECT_EQ(l.call("GetTarget").asNumber(), 7);
}

TEST(MineTrollLeaves, RangesWalkAttacksChargeAndInterval) {
    struct Case {
        const char* what;
        double targetAway;
        const char* leaf;
        Value want;
    };
    // The bounds are inclusive: exactly 7 and exactly 11 still count as in range. The walk ends at
    // 8, which is inside the wave range but still outside the normal attack range.
    const Case cases[] = {
        {"7 in attack range", 7, "IsInAttackRange", Value(true)},
        {"7.01 out of attack range", 7.01, "IsInAttackRange", Value(false)},
        {"11 in wave range", 11, "IsInWaveAttackRange", Value(true)},
        {"11.01 out of wave range", 11.01, "IsInWaveAttackRange", Value(false)},
        {"walking while farther than 8", 8.01, "GotoTarget", Value(BT_RUNNING)},
        {"the walk ends at 8", 8, "GotoTarget", Value(BT_SUCCESS)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Leaves l;
        // The offset is along x alone, so it equals the distance: 7.01 away from the troll's x of
        // 0.8 puts the player at 7.81.
        l.sg.player.pos = l.troll.pos.Add({c.targetAway, 0, 0});
        EXPECT_EQ(l.call(c.leaf, {Value()}), c.want);
    }
}

TEST(MineTrollLeaves, AttackLeavesFinishWithTheirAnimation) {
    for (const char* leaf : {"OnNormalAttack", "OnWaveAttack"}) {
        SCOPED_TRACE(leaf);
        Leaves l;
        l.call("Update", {Value(5.0)});
        EXPECT_EQ(l.call(leaf, {Value()}).asNumber(), BT_RUNNING);  // starts its animation
        EXPECT_EQ(l.call(leaf, {Value()}).asNumber(), BT_RUNNING);
        // No Update runs between the start and this call, so it is the animation's end and not
        // elapsed time that finishes the attack.
        l.call("OnAnimOver", {Value()});
        EXPECT_EQ(l.call(leaf, {Value()}).asNumber(), BT_SUCCESS);  // at once, and the interval restarts
        // Despite its name, the leaf returns false while the troll must still wait, and true once
        // the wait is over.
        EXPECT_EQ(l.call("IsInAttackInterval").truthy(), false);
    }
}

TEST(MineTrollLeaves, ChargeEndsAfterMoreThanFourSecondsAndNextAttackAfterEight) {
    Leaves l;
    EXPECT_EQ(l.call("OnSiwangAttack", {Value()}).asNumber(), BT_RUNNING);
    // Four steps of 1.0 reach exactly 4, which still runs; the extra 0.01 below ends the charge.
    for (int i = 0; i < 4; ++i) {
        l.call("Update", {Value(1.0)});
        EXPECT_EQ(l.call("OnSiwangAttack", {Value()}).asNumber(), BT_RUNNING) << i;
    }
    l.call("Update", {Value(0.01)});
    EXPECT_EQ(l.call("OnSiwangAttack", {Value()}).asNumber(), BT_SUCCESS);
    EXPECT_EQ(l.troll.stops, 1);
    EXPECT_EQ(l.troll.walks, 4);
    // The wait counts from the charge's end at 4.01, so 12.01 is exactly eight later and not yet
    // enough.
    l.call("Update", {Value(8.0)});
    EXPECT_FALSE(l.call("IsInAttackInterval").truthy());
    l.call("Update", {Value(0.01)});
    EXPECT_TRUE(l.call("IsInAttackInterval").truthy());
}

}  // namespace
}  // namespace ck
