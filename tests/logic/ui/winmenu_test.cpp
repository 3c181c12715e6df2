/*
 * Puts the victory screen up for a chosen scene and level and checks what can be seen, heard and
 * pressed there. All tests but the last call win on a VictoryScreen, then step the time with
 * Seconds or run the roll-up out with rollUp before they press buttons. Effects are read from the
 * controls, from the shared globals and from the journal, whose counts run on for the whole game.
 * The last test reaches the same screen by real play.
 */
#include "logic/ui/winmenu.h"

#include <gtest/gtest.h>

#include "headless/sim/agents.h"
#include "logic/ui/chest.h"
#include "logic/ui/channel.h"
#include "logic/ui/market.h"
#include "logic/ui/selectsence.h"
#include "tests/support/fixture_level.h"
#include "tests/support/victory_screen.h"

namespace ck {
namespace {

using testing::VictoryScreen;

TEST(VictoryScreen, NextIsGreyedWhereNoLevelFollowsAndTheLastStoryLevelRaisesTheDifficulty) {
    // The win string joins the difficulty before any raise, the scene less one and the level:
    // scene 4 level 3 at difficulty 1 gives 1_3_3, and scene 0 gives -1 in the middle. The raise
    // stops at 2, so scene 6 level 3 played at 2 stays there.
    struct Case {
        double scene, level, difficulty, mode;
        bool next;
        double difficultyAfter;
        const char* win;  // the analytics value
    } cases[] = {
        {2, 1, 0, 0, true, 0, "0_1_1"},
        {4, 3, 1, 0, true, 1, "1_3_3"},
        {6, 3, 0, 0, false, 1, "0_5_3"},  // sent before the raise
        {6, 3, 1, 0, false, 2, "1_5_3"},
        {6, 3, 2, 0, false, 2, "2_5_3"},
        {0, 1, 0, 0, false, 0, "0_-1_1"},
        {3, 0, 0, 1, false, 0, "0_2_0"},
        {5, -1, 0, 1, false, 0, "0_4_-1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.win) + " mode " + FormatNumber(c.mode));
        // Each case needs its own game: journal counts and a raised difficulty would otherwise
        // carry over into the next one.
        VictoryScreen g;
        g.setDifficulty(c.difficulty);
        g.kit().g_uiCurGameModle = c.mode;
        g.win(c.scene, c.level);
        EXPECT_EQ(g.usable("winmenu", "NextLevel"), c.next);
        EXPECT_EQ(g.difficulty(), c.difficultyAfter);
        // A raise loads the character data again for the new difficulty, exactly once; a case
        // without a raise must not load it under that number at all.
        EXPECT_EQ(g.journal().count("loadxml", "1 data/data_character.xml"),
                  c.difficulty == 0 && c.difficultyAfter == 1 ? 1u : 0u);
        EXPECT_EQ(g.journal().count("loadxml", "2 data/data_character.xml"),
                  c.difficulty == 1 && c.difficultyAfter == 2 ? 1u : 0u);
        // Comparing the whole list also rules out a second analytics event.
        EXPECT_EQ(g.journal().of("analytics"), std::vector<std::string>{std::string("win ") + c.win});
        EXPECT_TRUE(g.shown("figure"));
        EXPECT_FALSE(g.shown("crystaladd"));
        // The free chest's save writes the raise at once.
        g.rollUp();
        EXPECT_EQ(g.host().store().read().record.asTable()->get("m_data46"), Value(c.difficultyAfter));
    }
}

// The waits add up: the checks fall 0.6, 2.1, 2.6 and 3.6 seconds after the win. The roller sound
// counts the stages, going from 1 to 2 to 5 and then staying at 5 while the stars and chests
// follow.
TEST(VictoryScreen, TheRollUpRevealsStageByStageThenOpensTheChests) {
    VictoryScreen g;
    g.win(2, 1);
    const auto rolls = [&] { return g.sounds("audio/ui_shuzigund.ogg"); };
    EXPECT_EQ(rolls(), 1u);  // the show's own
    for (const char* c : {"Item1figure", "Item3figure", "Item6figure", "Achieve", "GoMarket"})
        EXPECT_FALSE(g.visibleControl("winmenu", c)) << c;

    g.Seconds(0.6);  // time and gold
    EXPECT_TRUE(g.visibleControl("winmenu", "Item1figure"));
    EXPECT_TRUE(g.visibleControl("winmenu", "TimePot2"));
    EXPECT_FALSE(g.visibleControl("winmenu", "Item3figure"));
    EXPECT_EQ(rolls(), 2u);
    g.Seconds(1.5);  // the third roller, the score, the stars
    EXPECT_TRUE(g.visibleControl("winmenu", "Item6figure"));
    EXPECT_TRUE(g.visibleControl("winmenu", "Achieve"));
    EXPECT_EQ(rolls(), 5u);
    // At 2.1 seconds the score and stars are up but the chests must still wait.
    EXPECT_FALSE(g.shown("chest"));
    g.Seconds(0.5);
    EXPECT_EQ(g.sounds("audio/ui_gksj.ogg"), 1u);  // the stars' sound
    g.Seconds(1);
    EXPECT_TRUE(g.shown("chest"));
    EXPECT_TRUE(g.visibleControl("winmenu", "GoMarket"));
    EXPECT_EQ(rolls(), 5u);
    auto& score = testing::ControlOf<headless::HNumber>(g, "winmenu", "Item6figure");
    EXPECT_EQ(score.scale, 0.7);
}

TEST(VictoryScreen, ATapSkipsTheRollUpOnceAndTheLaterStagesStaySilent) {
    VictoryScreen g;
    g.win(2, 1);
    g.Seconds(0.6);
    // Taken before the tap, so that the comparison further down shows that no stage after it made
    // a sound.
    const size_t rolls = g.sounds("audio/ui_shuzigund.ogg");
    ASSERT_TRUE(g.Click("winmenu", ""));
    EXPECT_TRUE(g.shown("chest"));
    EXPECT_TRUE(g.visibleControl("winmenu", "Achieve"));
    EXPECT_TRUE(g.visibleControl("winmenu", "GoMarket"));
    EXPECT_TRUE(g.logic().module<ui::winmenu>().m_bClickFk);
    g.ws().ShowWindow("chest", false);  // a second skip would show it again
    ASSERT_TRUE(g.Click("winmenu", ""));
    EXPECT_FALSE(g.shown("chest"));

    // Runs the time of the skipped stages out, so that anything they still do has happened before
    // the checks below.
    g.rollUp();
    EXPECT_FALSE(g.shown("chest"));  // the later ShowStartAll does not reopen it
    EXPECT_EQ(g.sounds("audio/ui_shuzigund.ogg"), rolls);
    EXPECT_EQ(g.sounds("audio/ui_gksj.ogg"), 0u);
    EXPECT_EQ(testing::ControlOf<headless::HGradeStars>(g, "winmenu", "Achieve").oldTime, 100);

    // A new showing rolls up again from the start.
    g.show();
    // The skip flag must be cleared by the new showing, or this roll-up would count as already
    // skipped.
    EXPECT_FALSE(g.logic().module<ui::winmenu>().m_bClickFk);
    g.rollUp();
    EXPECT_TRUE(g.shown("chest"));
    // The count covers both showings. The skipped one left it at 0, so this 1 belongs to the
    // second.
    EXPECT_EQ(g.sounds("audio/ui_gksj.ogg"), 1u);
}

// Within a scene the level goes up by one, as from 2 1 to 2 2; after level 3 the next scene starts
// at level 1, as from 4 3 to 5 1.
TEST(VictoryScreen, NextRequestsTheLevelThatFollows) {
    struct Case {
        double scene, level, nextScene, nextLevel;
    } cases[] = {{2, 1, 2, 2}, {3, 2, 3, 3}, {4, 3, 5, 1}, {5, 3, 6, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(FormatNumber(c.scene) + " " + FormatNumber(c.level));
        VictoryScreen g;
        // Set to true beforehand so that the check after the click proves Next clears it.
        g.kit().g_bShowTrapList = true;
        g.win(c.scene, c.level);
        g.rollUp();
        ASSERT_TRUE(g.Click("winmenu", "NextLevel"));
        EXPECT_EQ(g.gl().g_curScene, c.nextScene);
        EXPECT_EQ(g.gl().g_curLevel, c.nextLevel);
        EXPECT_TRUE(g.gl().g_bLoading);
        EXPECT_FALSE(g.kit().g_bShowTrapList);
        EXPECT_EQ(g.logic().module<ui::selectsence>().m_curSelectScence, c.nextScene);
        for (const char* w : {"winmenu", "figure", "map", "chest"}) EXPECT_FALSE(g.shown(w)) << w;
    }
    // Past the last map nothing follows: a call that reaches Next there changes nothing.
    VictoryScreen g;
    // The handler is called directly because the button is not usable after scene 6 level 3. It
    // must start no load, leave the screen up and print why.
    g.win(6, 3);
    g.rollUp();
    g.call("winmenu", "NextClick", {});
    EXPECT_FALSE(g.gl().g_bLoading);
    EXPECT_TRUE(g.shown("winmenu"));
    EXPECT_TRUE(g.journal().contains("print", "winmenu: no level follows scene 6 level 3"));
}

TEST(VictoryScreen, QuitMarketLeaderboardAndPhoto) {
    VictoryScreen g;
    g.logic().module<ui::channel>().SetCurChannel("ios_formal");
    // Both values are set away from their resting state, so that the market can be seen to reset
    // g_lable and Quit to clear g_bShowItemList.
    g.kit().g_bShowItemList = true;
    g.kit().g_lable = 3;
    g.win(3, 2);
    g.rollUp();
    EXPECT_TRUE(g.visibleControl("winmenu", "GameCenter"));
    EXPECT_TRUE(g.visibleControl("winmenu", "TakePhoto"));
    EXPECT_FALSE(g.visibleControl("winmenu", "Grade"));
    ASSERT_TRUE(g.Click("winmenu", "GameCenterSur"));
    ASSERT_TRUE(g.Click("winmenu", "TakePhoto"));
    // The leaderboard sends 3 and the photo 1, in the order of the clicks and with no other system
    // request between them.
    EXPECT_EQ(g.journal().of("system"), (std::vector<std::string>{"3", "1"}));
    EXPECT_EQ(g.sounds("audio/ui_jietu.ogg"), 1u);

    ASSERT_TRUE(g.Click("winmenu", "GoMarket"));
    EXPECT_TRUE(g.shown("market"));
    EXPECT_TRUE(g.host().level().IsPause());
    EXPECT_FALSE(g.logic().module<ui::market>().bShowFight);
    EXPECT_EQ(g.kit().g_lable, 0);
    // The market was opened over the level and paused it, so both are undone by hand before Quit
    // is tried.
    g.ws().ShowWindow("market", false);
    g.host().level().Resume();

    ASSERT_TRUE(g.Click("winmenu", "Quit"));
    EXPECT_EQ(g.gl().g_curScene, 1);
    EXPECT_EQ(g.gl().g_curLevel, 1);
    EXPECT_TRUE(g.gl().g_bLoading);
    EXPECT_FALSE(g.kit().g_bShowItemList);
    EXPECT_FALSE(g.shown("winmenu"));
    EXPECT_FALSE(g.shown("chest"));
}

TEST(VictoryScreen, LeaderboardAndPhotoFollowTheChannel) {
    VictoryScreen g;
    g.logic().module<ui::channel>().SetCurChannel("some_store");
    g.win(3, 2);
    g.rollUp();
    EXPECT_FALSE(g.visibleControl("winmenu", "GameCenterSur"));
    EXPECT_FALSE(g.visibleControl("winmenu", "GameCenter"));
    EXPECT_FALSE(g.visibleControl("winmenu", "TakePhoto"));
}

// The whole road: a level won by the defender agent, through the wave manager's win
// count-down to this screen, its free chest and a paid one, and Next into the next level.
TEST(VictoryScreen, AWonLevelLeadsThroughItsChestsToTheNextLevel) {
    // A plain HeadlessGame, since here the win has to come from the fight and not from a call to
    // win.
    testing::HeadlessGame g;
    headless::Agent::Play(g.host(), "defender");
    testing::ListFixtureLevel<1>(g.logic());
    testing::ListFixtureLevel<2>(g.logic());
    g.Boot();
    g.Frames(150);
    g.EnterLevel(2, 1);
    // Gives the fight up to 12000 frames, which is 400 seconds at 30 a second. Watching for the
    // lose menu too ends a lost fight at once, and the assertion below then fails without the full
    // wait.
    for (int i = 0; i < 400 * 30 && !g.Visible("winmenu") && !g.Visible("losemenu"); ++i) g.Frames(1);
    ASSERT_TRUE(g.Visible("winmenu"));
    EXPECT_FALSE(g.Click("winmenu", "NextLevel"));  // hidden until the free chest opens
    // Longer than the 3.6 seconds within which the roll-up test sees the chests open.
    g.Seconds(4);
    EXPECT_TRUE(g.Visible("chest"));
    EXPECT_TRUE(g.logic().module<ui::chest>().m_opened[0]);
    // One diamond pays for exactly one chest. The balance afterwards is 0, or the chest's own
    // amount if it held diamonds: a chest of 5 diamonds leaves 5.
    g.host().items().SetDiamond(1);
    ASSERT_TRUE(g.TapRow("chest", "ChestAni", 2));
    const auto& paid = g.logic().global().g_chest[2];
    EXPECT_EQ(g.host().items().GetDiamond(), paid.category == "diamond" ? paid.amount : 0);
    EXPECT_TRUE(g.logic().module<ui::chest>().m_opened[2]);
    ASSERT_TRUE(g.Click("winmenu", "NextLevel"));
    g.Seconds(3);
    EXPECT_EQ(g.host().level().loadedScene, 2);
    EXPECT_EQ(g.host().level().loadedLevel, 2);
}

}  // namespace
}  // namespace ck
