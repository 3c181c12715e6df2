/*
 * Pins the per-level tables for the experience required and for the health and regeneration added
 * to player and crystal. The first test calls the functions by name through the logic, while the
 * others go to the playerexp module directly.
 */
#include "logic/scripts/playerexp.h"

#include <gtest/gtest.h>

#include "logic/core/game.h"
#include "tests/support/headless_game.h"

namespace ck::scripts {
namespace {

TEST(LevelCurves, BoundaryRows) {
    testing::HeadlessGame g;
    // The additions are measured from level 1: the player's 4 + 24 + 122 is 150, less 150 gives 0,
    // and level 2 gives 16 + 48 + 122 - 150 = 36.
    struct Case {
        const char* fn;
        double arg;
        double want;
    } cases[] = {
        {"GetPlayerExpRequired", 1, 120},  {"GetPlayerExpRequired", 3, 140},
        {"GetPlayerExpRequired", 4, 254},  // ceil(140 * 1.1 + 100)
        {"GetPlayerExpRequired", 34, 58700},  // one above exact arithmetic
        {"GetPlayerMaxHPAd", 1, 0},        {"GetPlayerHPRegAd", 1, 0},
        {"GetCrystalMaxHPAd", 1, 0},       {"GetCrystalHPRegAd", 1, 0},
        {"GetPlayerMaxHPAd", 2, 36},       {"GetCrystalMaxHPAd", 2, 49},
        {"GetPlayerHPRegAd", 6, 7},        {"GetCrystalHPRegAd", 5, 4},
        {"GetPlayerHPRegAd", 26, 204},     {"GetCrystalHPRegAd", 100, 2424},
        {"GetPlayerMaxHPAd", 100, 4 * 100 * 100 + 24 * 100 + 122 - 150},
        {"GetCrystalMaxHPAd", 100, 6 * 100 * 100 + 31 * 100 + 263 - 300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.fn) + " " + FormatNumber(c.arg));
        Value a[] = {c.arg};
        EXPECT_EQ(g.logic().CallFunction(c.fn, a), Value(c.want));
    }
}

TEST(LevelCurves, ExperienceGrowsFasterFromLevelForty) {
    testing::HeadlessGame g;
    const auto& t = g.logic().module<scripts::playerexp>().playerExp;
    // Row 4 is the first one derived from its predecessor, and row 40 the first to use 1.15.
    // Equality is exact, so reordering the floating-point steps can move the ceil by one.
    for (int i = 4; i <= 100; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(t[i], std::ceil(t[i - 1] * (i < 40 ? 1.1 : 1.15) + 25.0 * i));
        EXPECT_GT(t[i], t[i - 1]);
    }
}

TEST(LevelCurves, NoEntryOutsideTheTable) {
    testing::HeadlessGame g;
    // Levels run from 1 to 100 in whole steps; anything else gives nil, without clamping or
    // rounding.
    for (double lv : {0.0, 101.0, 2.5, -1.0}) {
        SCOPED_TRACE(lv);
        EXPECT_TRUE(g.logic().module<scripts::playerexp>().GetPlayerExpRequired(lv).isNil());
        EXPECT_TRUE(g.logic().module<scripts::playerexp>().GetCrystalMaxHPAd(lv).isNil());
    }
}

}  // namespace
}  // namespace ck::scripts
