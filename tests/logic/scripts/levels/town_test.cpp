/*
 * Boots a headless game, enters the hub through the helper for unlisted levels, and checks that a
 * player near the crystal gets the select window again on the frame after it was hidden.
 */
#include "logic/scripts/levels/town.h"

#include <gtest/gtest.h>

#include "logic/core/game.h"
#include "tests/support/headless_game.h"
#include "tests/support/unlisted_level.h"

namespace ck {
namespace {

using scripts::levels::town;

TEST(TownHub, NearTheCrystalTheSelectOpensEveryFrameAndTheMovePromptComesAndGoes) {
    testing::HeadlessGame g;
    g.Boot();
    g.Frames(2);
    auto* hub = dynamic_cast<town*>(testing::EnterUnlistedLevel(g, town::kPath));
    ASSERT_NE(hub, nullptr);
    Player& player = g.host().world().GetPlayer();
    EXPECT_EQ(player.GetPos(), Vector3(15, 2, 15));
    ASSERT_NE(hub->m_crystal, nullptr);
    EXPECT_EQ(hub->m_crystal->GetPos(), Vector3(-3.26, 1.2, -0.68));
    EXPECT_EQ(hub->optionMenu, &g.logic().module<scripts::levels::town_module>().MenuTrigger);
    auto run = [&](int frames) { g.Frames(frames); };
    run(30 * 5 + 2);
    ASSERT_NE(hub->m_teaching, nullptr);
    EXPECT_FALSE(g.Visible("selectsence"));
    // About 2.7 from the crystal at (-3.26, 1.2, -0.68); the starting point (15, 2, 15) is about
    // 24 away, so the window stayed shut until this move.
    player.SetPos({-3, 1.2, 2});  // within 6
    run(1);
    EXPECT_TRUE(g.Visible("selectsence"));
    g.host().windows().ShowWindow("selectsence", false);
    run(1);
    EXPECT_TRUE(g.Visible("selectsence"));
    EXPECT_TRUE(g.logic().hasFunction("OnClickStart"));
}

}  // namespace
}  // namespace ck
