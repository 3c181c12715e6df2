#include "logic/scripts/ach.h"

#include <gtest/gtest.h>

#include <functional>

#include "logic/core/game.h"
#include "logic/scripts/global.h"
#include "tests/support/headless_game.h"

namespace ck {
namespace {

using scripts::global;

double Progress(testing::HeadlessGame& g, const std::string& name) {
    Value a[] = {name};
    return g.logic().CallFunction("GetAchProgress", a).asNumber();
}

// Each progress id reads its own counter or flags, divided by its threshold, at most 1.
TEST(AchProgress, RowsWithTheirCapsAndTheOtherNames) {
    struct Case {
        const char* name;
        std::function<void(global&)> set;
        double expected;
    } cases[] = {
        {"combo1", [](global& g) { g.g_topCombo = 50; }, 0.5},
        {"combo3", [](global& g) { g.g_topCombo = 50000; }, 1},
        {"gold2", [](global& g) { g.g_goldTotal = 250000; }, 0.25},
        {"crystal2", [](global& g) { g.g_diamondTotal = 3000; }, 0.5},
        {"kill1", [](global& g) { g.g_totalKill = 300; }, 1},
        {"kill2", [](global& g) { g.g_totalKill = 300; }, 0.06},
        {"dt3", [](global& g) { g.g_towerMaxNum = 2500; }, 0.25},
        // The stored values: a counter at 4 of 3 and a full-grade progress above 1 cap at 1.
        {"staff1", [](global& g) { g.PROG_STAFF_LV1 = 4.0 / 3; }, 1},
        {"staff2", [](global& g) { g.PROG_STAFF_LV2 = 1.0 / 3; }, 1.0 / 3},
        {"campaign3", [](global& g) { g.PROG_COMPAIGN_DIF3 = 0.4; }, 0.4},
        {"perfect1", [](global& g) { g.PROG_PERFECT = 16.0 / 15; }, 1},
        {"perfect2", [](global& g) { g.PROG_PERFECT_DIF2 = 0.2; }, 0.2},
        // Wins per map: four of five, and every one.
        {"challenge1", [](global& g) { g.g_bChlWin = {false, true, true, true, true, false}; }, 0.8},
        {"challenge3", [](global& g) { g.g_bChlWin_dif3 = {false, true, true, true, true, true}; }, 1},
        {"tra2", [](global& g) { g.g_bChlWin_Escap_dif2 = {false, false, true, false, false, false}; }, 0.2},
        {"tra1", [](global& g) { g.g_bChlWin_Escap_dif2 = {false, true, true, true, true, true}; }, 0},
        // Fixed, whatever the player's level.
        {"level10", [](global& g) { g.g_playerLv = 99; }, 10.0 / 60},
        {"level40", [](global&) {}, 2.0 / 3},
        {"level60", [](global&) {}, 1},
        // No progress id: the popup's platform ids, the older query's ids in another case.
        {"diamond1", [](global&) {}, -1},
        {"lv10", [](global&) {}, -1},
        {"Kill1", [](global&) {}, -1},
        {"", [](global&) {}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::HeadlessGame g;
        c.set(g.logic().global());
        EXPECT_DOUBLE_EQ(Progress(g, c.name), c.expected);
    }
}

TEST(AchProgress, GameScoreIsTheTotalRoundedDown) {
    testing::HeadlessGame g;
    for (double score : {12.7, 12.0, 0.2}) {
        g.logic().global().g_radirezaScore = score;
        EXPECT_EQ(g.logic().CallFunction("GetGameScore", {}), Value(std::floor(score))) << score;
    }
}

}  // namespace
}  // namespace ck
