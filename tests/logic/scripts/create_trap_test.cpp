/*
 * Lays traps and wards through createTrap and checks the records they are built from. The first
 * argument picks the kind, 0 for a trap and 1 for a ward, and the record passed must be of that
 * kind, or nullptr comes back and the trap group stays empty. Each test starts its own game, so
 * the group counts begin at zero.
 */
#include <gtest/gtest.h>

#include "logic/scripts/create_trap.h"
#include "logic/scripts/traps.h"
#include "tests/support/headless_game.h"

namespace ck {
namespace {

// The same record laid twice at the same spot must give two separate entities.
TEST(CreateTrap, TrapsAndWardsJoinGroupSix) {
    testing::HeadlessGame g;
    auto& ct = g.logic().module<scripts::create_trap>();
    const auto& t = g.logic().module<scripts::traps>();
    Vector3 pos{1, 2, 3};
    Entity* a = ct.createTrap(0, t.Trap_fire_1[2], pos);
    Entity* b = ct.createTrap(0, t.Trap_fire_1[2], pos);
    Entity* w = ct.createTrap(1, t.Ward_lava[2], pos);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(w, nullptr);
    EXPECT_NE(a, b);
    for (Entity* e : {a, b, w}) {
        EXPECT_TRUE(g.host().world().inGroup(e, group::kTrap));
        EXPECT_EQ(e->GetPos().ToString(), pos.ToString());
    }
    // createTrap returns a plain Entity, so the cast both proves the kind and reaches the record
    // it was given.
    EXPECT_EQ(dynamic_cast<Trap*>(a)->Record().atk, 100);
    EXPECT_EQ(dynamic_cast<Ward*>(w)->Record().buffDamagePerS, 800);
    // Exactly three: each call joined the group once and brought nothing else into it.
    EXPECT_EQ(g.host().world().group(group::kTrap).size(), 3u);
}

TEST(CreateTrap, OtherKindsLayNothing) {
    testing::HeadlessGame g;
    auto& ct = g.logic().module<scripts::create_trap>();
    const auto& t = g.logic().module<scripts::traps>();
    EXPECT_EQ(ct.createTrap(2, t.Trap_fire_1[0], {}), nullptr);
    EXPECT_EQ(ct.createTrap(-1, t.Ward_lava[0], {}), nullptr);
    EXPECT_EQ(ct.createTrap(0, t.Ward_lava[0], {}), nullptr);  // a ward's record is no trap
    EXPECT_TRUE(g.host().world().group(group::kTrap).empty());
}

TEST(TrapRecords, FireTrapAndLavaWard) {
    testing::HeadlessGame g;
    const auto& t = g.logic().module<scripts::traps>();
    ASSERT_EQ(t.Trap_fire_1.size(), 10u);
    // Rises by 0.05 a level up to 0.5 at index 6, then falls back to 0.4 for the last three, so
    // the values are listed rather than computed.
    const double probability[] = {0.2, 0.25, 0.3, 0.35, 0.4, 0.45, 0.5, 0.4, 0.4, 0.4};
    for (size_t i = 0; i < 10; ++i) EXPECT_DOUBLE_EQ(t.Trap_fire_1[i].probability, probability[i]) << i;
    EXPECT_EQ(t.Trap_fire_1[9].atk, 1500);
    EXPECT_EQ(t.Trap_fire_1[9].triggerTimes, 4);
    EXPECT_EQ(t.Trap_fire_1[0].delayTime, 1);
    EXPECT_EQ(t.Trap_fire_1[0].life, 120);
    ASSERT_EQ(t.Ward_lava.size(), 3u);
    EXPECT_EQ(t.Ward_lava[2].buffDamagePerS, 4 * t.Ward_lava[0].buffDamagePerS);
    EXPECT_EQ(t.Ward_lava[1].buffType, "BURNING");
    EXPECT_EQ(t.Ward_lava[1].buffElement, "FIRE");
    EXPECT_TRUE(t.Ward_lava[1].active);
}

}  // namespace
}  // namespace ck
