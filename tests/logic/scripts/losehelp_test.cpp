/*
 * Checks the hints offered after a defeat, calling the script functions by name. A draw picks the
 * list that fits the game mode, logs it and returns a 1-based row; the getters then read type,
 * name and text key of a row from that list. The host's random source is scripted, so the first,
 * the last and a middle row can be asked for exactly.
 */
#include "logic/scripts/losehelp.h"

#include <gtest/gtest.h>

#include "logic/core/game.h"
#include "logic/scripts/global.h"
#include "tests/support/headless_game.h"

namespace ck {
namespace {

// Goes through CallFunction as a call by name does, so a missing or misspelt name shows up in the
// test too.
Value Call(testing::HeadlessGame& g, const char* name, std::vector<Value> args = {}) {
    return g.logic().CallFunction(name, args);
}

// RandFloat at its lower bound gives the first row, at its upper bound the last; the
// boss arena and escape levels draw from the five rows without the crystal heal.
TEST(LoseHelp, DrawBoundsGiveTheEndRowsPerMode) {
    struct Case {
        int mode;
        const char* list;
        double rows;
        const char* first;
        const char* last;
    } cases[] = {
        {GM_STORY, "losehelp_story", 6, "losehelp_bullet1", "losehelp_trap"},
        {GM_CHALLENGE, "losehelp_story", 6, "losehelp_bullet1", "losehelp_trap"},
        {GM_MENU, "losehelp_story", 6, "losehelp_bullet1", "losehelp_trap"},
        {GM_BOSS, "losehelp_escape", 5, "losehelp_bullet1", "losehelp_trap"},
        {GM_ESCAPE, "losehelp_escape", 5, "losehelp_bullet1", "losehelp_trap"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        testing::HeadlessGame g;
        g.logic().global().g_gameMode = c.mode;
        // Each Lh_GetRandomIndex uses up one of these draws and the getters use none, so the order
        // of the calls below decides which bound applies.
        g.host().random().script({0, 1, 0.4});  // RandFloat's two bounds, then between
        EXPECT_EQ(Call(g, "Lh_GetRandomIndex"), Value(1.0));
        EXPECT_EQ(Call(g, "Lh_GetItemTextKey", {1.0}), Value(c.first));
        EXPECT_EQ(Call(g, "Lh_GetRandomIndex"), Value(c.rows));
        EXPECT_EQ(Call(g, "Lh_GetItemTextKey", {c.rows}), Value(c.last));
        EXPECT_EQ(Call(g, "Lh_GetItemType", {c.rows}), Value("trap"));
        EXPECT_EQ(Call(g, "Lh_GetItemName", {c.rows}), Value());
        // r = 0.1 + 0.4 (n - 1.1): row 3 of six and of five.
        double mid = Call(g, "Lh_GetRandomIndex").asNumber();
        // With six rows r = 0.1 + 0.4 x 4.9 = 2.06, with five r = 1.66. Adding 0.5 and rounding up
        // gives 3 both times.
        EXPECT_EQ(mid, 3);
        EXPECT_EQ(Call(g, "Lh_GetItemName", {mid}), Value(c.rows == 6 ? "addspeed" : "nodamage"));
        EXPECT_EQ(g.journal().count("print", c.list), 3u);
        EXPECT_TRUE(g.journal().contains("print", "losehelp Random index is " + FormatNumber(c.rows)));
    }
}

TEST(LoseHelp, GettersReadTheStoryListBeforeAnyDrawAndRefuseOtherIndices) {
    testing::HeadlessGame g;
    EXPECT_EQ(Call(g, "Lh_GetItemType", {2.0}), Value("drug"));
    EXPECT_EQ(Call(g, "Lh_GetItemName", {2.0}), Value("crystal1"));
    EXPECT_EQ(Call(g, "Lh_GetItemTextKey", {5.0}), Value("losehelp_wand"));
    g.logic().global().g_gameMode = GM_ESCAPE;
    g.host().random().script({1});
    EXPECT_EQ(Call(g, "Lh_GetRandomIndex"), Value(5.0));
    // After the escape draw the list has five rows, so 6 is already too high. Zero, negative,
    // fractional and empty indices are refused in the same way.
    for (Value index : {Value(0.0), Value(6.0), Value(2.5), Value(-1.0), Value()}) {
        SCOPED_TRACE(index.toString());
        size_t lines = g.journal().of("print").size();
        EXPECT_EQ(Call(g, "Lh_GetItemType", {index}), Value());
        EXPECT_EQ(Call(g, "Lh_GetItemName", {index}), Value());
        EXPECT_EQ(Call(g, "Lh_GetItemTextKey", {index}), Value());
        // Each of the three refused getters writes one line and returns an empty Value.
        EXPECT_EQ(g.journal().of("print").size(), lines + 3);
    }
}

// Six names are drawn with the same formula as the hint rows: draw 0 gives the first and draw 1
// the sixth.
TEST(LoseHelp, TrapNameAtTheDrawBounds) {
    testing::HeadlessGame g;
    g.host().random().script({0, 1, 0.4});
    EXPECT_EQ(Call(g, "Lh_GetRandomTrapName"), Value("trap1"));
    EXPECT_EQ(Call(g, "Lh_GetRandomTrapName"), Value("Ward3"));
    EXPECT_EQ(Call(g, "Lh_GetRandomTrapName"), Value("trap3"));  // ceil(2.06 + 0.5)
    EXPECT_TRUE(g.journal().contains("print", "the trapname is Ward3"));
}

}  // namespace
}  // namespace ck
