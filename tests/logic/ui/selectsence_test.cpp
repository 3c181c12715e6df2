/*
 * Drives the scene and level select of a booted game through its own buttons and rows, then checks
 * the controls, the globals that request a level, and the journal of camera, save and sound
 * entries. Each test sets the unlock count first and opens the screen after it. From there a card
 * leads to the level view, and a story or challenge row leads out of the screen with scene, level
 * and mode left in shared globals. Cards and rows are numbered from 0 while scenes start at 2, so
 * card 0 is scene 2.
 */
#include "logic/ui/selectsence.h"

#include <gtest/gtest.h>

#include "logic/GameEntry.h"
#include "logic/scripts/global.h"
#include "logic/ui/uiglobal.h"
#include "tests/support/headless_game.h"

namespace ck {
namespace {

using testing::HeadlessGame;

// A booted game past its start logo, with the select opened as the start menu's 3D
// start button opens it.
struct Select : HeadlessGame {
    // Eighteen quarter-second frames make 4.5 s of game time before a test begins.
    Select() : HeadlessGame(testing::WithFrameTime(0.25)) {
        Boot();
        Frames(18);
    }
    headless::WindowSystem& ws() { return host().windows(); }
    ui::selectsence& sel() { return logic().module<ui::selectsence>(); }
    void open() { ws().ShowWindow("selectsence", true); }
    // A failed ASSERT here returns from this helper alone; the calling test records the failure
    // and runs on.
    void close() { ASSERT_TRUE(Click("selectsence", "Close")); }
    bool enter(double card) { return RowEvent("selectsence", "ScenceTable", card, "ScenceEnterBt"); }
    // A missing control fails the test but still yields a state, so the caller can go on. That
    // fallback is one static object shared by all misses.
    headless::ControlState& of(const std::string& frame, const char* control) {
        headless::HNode* n = ws().findControl(frame, control);
        EXPECT_NE(n, nullptr) << frame << "." << control;
        static headless::ControlState none;
        return n ? n->st : none;
    }
    bool cardOpen(int k) { return of("ScenceTableItem" + std::to_string(k), "ScenceEnterBt").visible; }
    bool usable(const char* control) { return of("selectsence", control).usable; }
    headless::ControlState& levelButton(int row) { return of("frmlevelitem" + std::to_string(row), "SelectLevelBt"); }
    size_t saves() { return journal().count("save", "record saved"); }
};

// The count runs three levels to a scene: 4 is scene 3 level 1, so two cards are open, and 15 is
// scene 6 level 3. The challenge of a card needs the count to be past its third level: for card 4,
// 15 is not enough and 16 is.
TEST(SelectSence, UnlockCountsOpenCardsDifficultiesChallengeAndTheBlinkingRow) {
    struct Case {
        const char* name;
        double normal;  // unlock count at normal
        int card;       // the card entered
        int openCards;
        bool nightmare, challenge;
        int openRows;
        int blink;  // the blinking row, -1 none
    };
    const Case cases[] = {
        {"new player", 1, 0, 1, false, false, 1, 0},
        {"scene 2 level 3 won", 4, 0, 2, false, true, 3, -1},
        {"scene 6 level 3 open, not won", 15, 4, 5, false, false, 3, 2},
        {"scene 6 level 3 won", 16, 4, 5, true, true, 3, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Select g;
        g.logic().global().SetUnlockNum(c.normal, 0);
        g.open();
        int open = 0;
        for (int k = 0; k < 5; ++k) open += g.cardOpen(k) ? 1 : 0;
        EXPECT_EQ(open, c.openCards);
        // The screen's own tally has to agree with the enter buttons counted above.
        EXPECT_EQ(g.sel().m_curUnLockScence, c.openCards);
        EXPECT_TRUE(g.usable("Normal"));
        EXPECT_EQ(g.usable("NightMare"), c.nightmare);
        EXPECT_EQ(g.usable("NightMareFont"), c.nightmare);
        EXPECT_FALSE(g.usable("Hell"));
        // With all five cards open there is no locked card left to try.
        if (c.openCards < 5) {
            EXPECT_FALSE(g.enter(c.openCards));  // a locked card shows no enter button
        }

        ASSERT_TRUE(g.enter(c.card));
        // Entering a card opens the level view only; the global scene stays at 1 until a level row
        // is pressed.
        EXPECT_EQ(g.logic().global().g_curScene, 1);
        EXPECT_EQ(g.usable("ChanllengeBt"), c.challenge);
        EXPECT_FALSE(g.usable("Normal"));  // no difficulty change in the level view
        int rows = 0;
        for (int r = 0; r < 3; ++r) {
            rows += g.levelButton(r).usable ? 1 : 0;
            // An animation of -1 marks the blinking row. Comparing both ways also fails if a
            // second row blinks, and a blink of -1 matches no row at all.
            EXPECT_EQ(g.levelButton(r).animation == -1, r == c.blink) << "row " << r;
        }
        EXPECT_EQ(rows, c.openRows);
        EXPECT_EQ(g.Click("selectsence", "ChanllengeBt"), c.challenge);
        if (c.challenge) {
            EXPECT_EQ(g.ws().findControl("selectsence", "ChanLevelTable")->describe(), "2 rows");
        }
    }
}

TEST(SelectSence, CentringFollowsTheRunTheSceneEnteredAndTheDifficulty) {
    Select g;
    g.logic().global().SetUnlockNum(7, 0);  // cards 0 to 2 open
    g.open();
    EXPECT_EQ(g.sel().m_CurSenceTableIndex, 2);  // first show of the run: the highest open card
    EXPECT_EQ(g.of("selectsence", "ScenceCapture").image, "Capture3");
    g.close();
    EXPECT_TRUE(g.Visible("mainmenu"));
    g.open();
    EXPECT_EQ(g.sel().m_CurSenceTableIndex, 0);  // closed without entering: scene 2

    // Card 1 is scene 3, the index plus two.
    ASSERT_TRUE(g.enter(1));
    EXPECT_EQ(g.sel().m_curSelectScence, 3);
    ASSERT_TRUE(g.Click("selectsence", "BackToSelScence"));
    g.close();
    g.open();
    EXPECT_EQ(g.sel().m_CurSenceTableIndex, 1);  // the scene entered last
    EXPECT_EQ(g.of("selectsence", "ScenceCapture").image, "Capture2");

    // A difficulty choice keeps the centred card, and reaches the record when the screen closes.
    g.logic().global().SetUnlockNum(16, 0);
    g.close();
    g.open();
    // Taken after the close above, so a save made by that close is not counted against the
    // difficulty choice.
    const size_t before = g.saves();
    ASSERT_TRUE(g.Click("selectsence", "NightMare"));
    EXPECT_EQ(g.logic().module<GameEntry>().GetGameDifficulty(), 1);
    EXPECT_EQ(g.sel().m_SelectDifCaptureIndex, 1);
    EXPECT_EQ(g.of("selectsence", "NightMare").image, "Check_Yes");
    EXPECT_EQ(g.of("selectsence", "Normal").image, "Check_No");
    EXPECT_TRUE(g.cardOpen(0));
    EXPECT_FALSE(g.cardOpen(1));  // nightmare's own locks
    EXPECT_EQ(g.saves(), before);
    g.close();
    EXPECT_EQ(g.saves(), before + 1);
    g.open();
    EXPECT_EQ(g.sel().m_CurSenceTableIndex, 0);  // scene 2 after a difficulty change
}

// A count of 4 puts scene 2 behind the player, which opens the challenge for card 0. Row 1 of the
// challenge table asks for level -1 rather than a row number plus one, and mode 1 tells it from a
// story level.
TEST(SelectSence, TheEscapeRowRequestsLevelMinusOneInChallengeMode) {
    Select g;
    g.logic().global().SetUnlockNum(4, 0);
    g.open();
    ASSERT_TRUE(g.enter(0));
    ASSERT_TRUE(g.Click("selectsence", "ChanllengeBt"));
    EXPECT_EQ(g.of("chanlglevelitem1", "ChanInfo").text, "chl_info_tro");
    ASSERT_TRUE(g.RowEvent("selectsence", "ChanLevelTable", 1, "SelectChanBt"));
    EXPECT_EQ(g.logic().global().g_curScene, 2);
    EXPECT_EQ(g.logic().global().g_curLevel, -1);
    EXPECT_EQ(g.logic().module<ui::uiglobal>().g_uiCurGameModle, 1);
    EXPECT_FALSE(g.Visible("selectsence"));
    EXPECT_TRUE(g.journal().contains("camera", "track 6"));
}

// A count of 2 opens rows 0 and 1 of scene 2, so row 2 refuses the press and row 1 asks for level
// 2 in mode 0.
TEST(SelectSence, AStoryRowRunsTheCameraMoveAndTheTimedLoad) {
    Select g;
    g.logic().global().SetUnlockNum(2, 0);
    g.open();
    ASSERT_TRUE(g.enter(0));
    EXPECT_FALSE(g.RowEvent("selectsence", "LevelTable", 2, "SelectLevelBt"));  // locked
    ASSERT_TRUE(g.RowEvent("selectsence", "LevelTable", 1, "SelectLevelBt"));
    EXPECT_EQ(g.logic().global().g_curLevel, 2);
    EXPECT_EQ(g.logic().module<ui::uiglobal>().g_uiCurGameModle, 0);
    EXPECT_TRUE(g.journal().contains("camera", "track 6"));
    // The press only sets the request and starts the camera; the level is loaded some time within
    // these eight seconds.
    g.Seconds(8);
    EXPECT_TRUE(g.journal().contains("scene", "loaded 2 2 as level3"));
    EXPECT_EQ(g.host().level().GetSenceId(), 2);
    EXPECT_EQ(g.host().level().GetLevelId(), 2);
}

// Escape leaves the whole screen from the level view instead of stepping back to the cards.
TEST(SelectSence, EscapeInTheLevelViewGoesBackToTheMainMenu) {
    Select g;
    g.open();
    ASSERT_TRUE(g.enter(0));
    EXPECT_TRUE(g.PressKey(27));
    EXPECT_FALSE(g.Visible("selectsence"));
    EXPECT_TRUE(g.Visible("mainmenu"));
    EXPECT_EQ(g.journal().count("sound", "audio/ui_guanbicd.ogg"), 2);  // the show's and the close's
}

}  // namespace
}  // namespace ck
