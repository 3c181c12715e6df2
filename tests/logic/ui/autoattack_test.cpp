/*
 * Checks the automatic or manual attack choice by clicking each answer over a test level and
 * following the result through the player, the global record, the settings button, the analytics
 * journal and the windows. Showing the choice hides the fight window, and answering brings it back
 * together with game input.
 */
#include "logic/ui/autoattack.h"

#include <gtest/gtest.h>

#include "logic/scripts/levels/level_table.h"
#include "tests/logic/ui/uikit_fixture.h"
#include "tests/support/held_waves.h"

namespace ck {
namespace {

// The two windows nothing shows, shown directly over a level with its player.
TEST(AutoAttackChoice, EachAnswerSetsThePlayerAndTheRecord) {
    struct Case {
        const char* button;
        bool autoAtk;
        const char* face;
        const char* way;
    } cases[] = {{"AutoYes", true, "AutoAtkD", "auto"}, {"AutoNo", false, "AutoAtk", "manual"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        testing::UiKit g;
        testing::TestLevel level(g.logic());
        auto& player = g.host().world().player();
        level.m_player = &player;
        g.gl().g_curLevelEntity = &level;
        // The record and the player both start at the opposite of the expected answer, so a button
        // that changes nothing fails.
        g.gl().g_bAutoAtk = !c.autoAtk;
        player.EnableAutoAttack(!c.autoAtk);
        player.PauseLogic(true);
        g.host().windows().EnableGameInput(false);
        g.ws().ShowWindow("fight", true);
        g.ws().ShowWindow("autoattack", true);
        EXPECT_FALSE(g.shown("fight"));
        EXPECT_EQ(g.text("autoattack", "AutoIntro"), "autoatc");
        EXPECT_EQ(g.text("autoattack", "AutoNoInfo"), "manuatc");
        // Counted after the windows are up, so only the save caused by the click is measured.
        const long saves = g.host().global().saves;
        ASSERT_TRUE(g.Click("autoattack", c.button));
        EXPECT_FALSE(g.shown("autoattack"));
        EXPECT_EQ(g.gl().g_bAutoAtk, c.autoAtk);
        EXPECT_EQ(player.autoAttack, c.autoAtk);
        EXPECT_EQ(g.gl().g_msg, Value("autoattack_clicked"));
        EXPECT_EQ(g.control("setting", "AutoAtk").image, c.face);
        EXPECT_EQ(g.host().global().saves, saves + 1);
        EXPECT_TRUE(g.journal().contains("analytics", std::string("attackway ") + c.way));
        EXPECT_TRUE(g.shown("fight"));
        EXPECT_TRUE(g.ws().gameInput());
        // level is declared after g and so destroyed first; clearing the pointer keeps the game
        // from holding a dead level during its own teardown.
        g.gl().g_curLevelEntity = nullptr;
    }
}

}  // namespace
}  // namespace ck
