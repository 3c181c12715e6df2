/*
 * Exercises the shared game state held by global: level locks per difficulty, game mode, message
 * mailbox, tutorial flags, currency and the reset for a new level. Tests set fields directly or
 * call functions by name through the logic object, as the host does, then read back fields, return
 * values and the print journal. The current difficulty comes from GameEntry, and the currency
 * tests change amounts through the host's item manager. Each test builds its own headless game,
 * since the state would otherwise carry over.
 */
#include "logic/scripts/global.h"

#include <gtest/gtest.h>

#include "logic/GameEntry.h"
#include "logic/core/game.h"
#include "logic/scripts/portal_arena.h"
#include "logic/scripts/wavemanager.h"
#include "logic/ui/channel.h"
#include "tests/support/headless_game.h"
#include "tests/support/held_waves.h"

namespace ck::scripts {

// Writes the amounts without a setter, to stage a change that CheckMoney has to notice. Being
// nested in global, it may reach members that are closed to the tests themselves.
struct global::Tamper {
    static void gold(global& g, double v) { g.g_gold = v; }
    static void diamond(global& g, double v) { g.g_diamond = v; }
};

namespace {

using testing::HeadlessGame;

// Counts the open cells of rows 1 to 5, levels 1 to 3, where false means open, so 15 is the most
// it can return. Column 0, the challenge entries, is left out.
int OpenStoryLevels(const LockTable& t) {
    int n = 0;
    for (int i = 1; i <= 5; ++i)
        for (int j = 1; j <= 3; ++j) n += t[i][j] ? 0 : 1;
    return n;
}

TEST(Unlocks, LockQueryCases) {
    HeadlessGame g;
    auto& gl = g.logic().global();
    struct Case {
        double row, level;
        Value dif;
        bool locked;
    } cases[] = {
        {1, 1, 0, false}, {1, 1, 1, false}, {1, 1, 2, false},  // start: only row 1 level 1 open
        {1, 2, 0, true},  {1, 2, 1, true},  {1, 2, 2, true},   {2, 1, 0, true}, {2, 1, 1, true},
        {2, 1, 2, true},  {6, 1, 0, true},                      // the row after the last map
        {1, 0, 0, true},  {3, 0, 2, true},                      // challenge entries stay locked
        {1, 1, 3, true},  {1, 1, -1, true},                     // unknown difficulty answers locked
        {1, 1, Value(), false},                                 // the current difficulty
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(FormatNumber(c.row) + "," + FormatNumber(c.level) + " dif " + c.dif.toString());
        EXPECT_EQ(gl.GetUnlockInfo(c.row, c.level, c.dif), c.locked);
    }
    EXPECT_TRUE(g.journal().contains("print", "**********error:Can't get unlock info"));
    EXPECT_TRUE(g.journal().contains("print", "sceneNum : 6"));
}

TEST(Unlocks, SetUnlockNumOpensInStoryOrderAndNeverLocks) {
    struct Case {
        double n;
        int open;
        bool row2level1Open;
    } cases[] = {{0, 1, false}, {4, 4, true}, {15, 15, true}, {16, 15, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        HeadlessGame g;
        auto& gl = g.logic().global();
        // Four opens the three levels of row 1 and then row 2 level 1. Zero still leaves the first
        // level open, and 16 is stored as given while only 15 story levels can open.
        gl.SetUnlockNum(c.n, 0);
        EXPECT_EQ(gl.g_unlockNum, c.n);
        EXPECT_EQ(OpenStoryLevels(gl.g_lockInfo), c.open);
        EXPECT_EQ(gl.g_lockInfo[2][1], !c.row2level1Open);
        for (int i = 1; i <= 5; ++i) EXPECT_TRUE(gl.g_lockInfo[i][0]);
        // The other difficulties are left alone.
        EXPECT_EQ(OpenStoryLevels(gl.g_lockInfo2), 1);
        EXPECT_EQ(OpenStoryLevels(gl.g_lockInfo3), 1);
    }
    HeadlessGame g;
    auto& gl = g.logic().global();
    gl.SetUnlockNum(5, 1);
    // Lowering the number from 5 to 2 changes the stored count alone; the five open levels stay
    // open.
    gl.SetUnlockNum(2, 1);
    EXPECT_EQ(gl.g_unlockNum2, 2);
    EXPECT_EQ(OpenStoryLevels(gl.g_lockInfo2), 5);
    // Without a difficulty the current one is meant.
    g.logic().module<GameEntry>().SetGameDifficulty(2);
    gl.SetUnlockNum(3);
    EXPECT_EQ(gl.g_unlockNum3, 3);
    EXPECT_EQ(gl.GetUnlockNum(), Value(3));
    EXPECT_TRUE(gl.GetUnlockNum(7).isNil());
    EXPECT_FALSE(gl.IsChallengeUnlock(1));
    // Challenge 1 opens between 3 and 4, when the number passes the three levels of row 1.
    gl.SetUnlockNum(4);
    EXPECT_TRUE(gl.IsChallengeUnlock(1));
    EXPECT_FALSE(gl.IsChallengeUnlock(5));
}

TEST(Unlocks, SetUnlockInfoWritesTheCurrentTableOnly) {
    HeadlessGame g;
    auto& gl = g.logic().global();
    g.logic().module<GameEntry>().SetGameDifficulty(1);
    gl.SetUnlockInfo(3, 2, false);
    EXPECT_FALSE(gl.g_lockInfo2[3][2]);
    EXPECT_TRUE(gl.g_lockInfo[3][2]);
    // Difficulty 5 has no lock table, so the write is dropped with a message and the table used
    // before keeps its lock.
    g.logic().module<GameEntry>().SetGameDifficulty(5);
    gl.SetUnlockInfo(3, 3, false);
    EXPECT_TRUE(g.journal().contains("print", "error:Can't set unlock info"));
    EXPECT_TRUE(gl.g_lockInfo2[3][3]);
}

TEST(GameState, GameModeFromSceneAndLevel) {
    struct Case {
        double scene, level;
        double mode;
    } cases[] = {{0, 1, GM_BOSS},      {1, 2, GM_MENU},     {2, 3, GM_STORY},  {5, -3, GM_STORY},
                 {4, -1, GM_ESCAPE},   {3, -3, GM_ESCAPE},  {6, 0, GM_CHALLENGE}, {3, -3, GM_CHALLENGE},
                 {0, -3, GM_BOSS},     {1, -3, GM_MENU}};
    // One game serves all rows because some depend on the row before: scene 3 with level -3 stays
    // GM_ESCAPE after 4/-1 but GM_CHALLENGE after 6/0. Scenes 0 and 1 set their own mode even at
    // level -3. Reordering the rows can change the expected modes.
    HeadlessGame g;
    auto& gl = g.logic().global();
    for (const auto& c : cases) {
        SCOPED_TRACE(FormatNumber(c.scene) + "/" + FormatNumber(c.level));
        gl.g_curScene = c.scene;
        gl.g_curLevel = c.level;
        gl.ResetGameMode();  // a camera show (-3) on a battle map keeps the mode of the row before
        EXPECT_EQ(gl.GetGameMode(), c.mode);
    }
    gl.SetGameMode(GM_BOSS);
    EXPECT_TRUE(g.journal().contains("print", "game mode:1"));
}

TEST(GameState, MailboxKeepsItsSecondValue) {
    HeadlessGame g;
    auto& gl = g.logic().global();
    gl.SendGlobalMsg("msg_usetrap", "trap1");
    // Sent without a second value, this replaces the message only, so a reader sees msg_lose
    // paired with the older trap1.
    gl.SendGlobalMsg("msg_lose");
    auto [msg, second] = gl.GetGlobalMsg();
    EXPECT_EQ(msg, Value("msg_lose"));
    EXPECT_EQ(second, Value("trap1"));
    EXPECT_EQ(gl.GetGlobalMsg().first, Value("msg_lose"));  // reading does not clear
    gl.ResetGlobalMsg();
    EXPECT_TRUE(gl.GetGlobalMsg().first.isNil());
    EXPECT_TRUE(gl.GetGlobalMsg().second.isNil());
}

TEST(GameState, TutorialsCompleteThemselvesPastSixUnlocks) {
    HeadlessGame g;
    auto& gl = g.logic().global();
    gl.g_unlockNum = 6;
    EXPECT_FALSE(gl.IsDrugTeached());
    // The temporary flag makes the query true without marking the lesson as finished, so
    // g_bTrapTeach stays false.
    gl.g_bTrapTeachTemp = true;
    EXPECT_TRUE(gl.IsTrapTeached());  // running in this level
    EXPECT_FALSE(gl.g_bTrapTeach);
    gl.g_unlockNum = 7;
    // The query itself writes the lasting flag once the count is above 6, which is why lowering
    // the count to 1 afterwards no longer matters.
    EXPECT_TRUE(gl.IsDrugTeached());
    EXPECT_TRUE(gl.g_bDrugTeach);
    gl.g_unlockNum = 1;
    EXPECT_TRUE(gl.IsDrugTeached());  // done for good
}

TEST(GameState, MarketTabLocksReadInverted) {
    struct Case {
        double running, count;
        bool usable;
    } cases[] = {{1, 0, true}, {0, 0, false}, {0, 1, true}, {1, 1, true}};
    HeadlessGame g;
    auto& gl = g.logic().global();
    for (const auto& c : cases) {
        SCOPED_TRACE(FormatNumber(c.running) + "/" + FormatNumber(c.count));
        gl.g_tempNumIsTeachFeed = gl.g_tempNumIsTeachDt = gl.g_tempNumIsTeachEnchant = c.running;
        gl.g_numIsTeachFeed = gl.g_numIsTeachDt = gl.g_numIsTeachEnchant = c.count;
        // Despite its name, IsPetTagLocked returns true when the tab is usable, for which one of
        // the two numbers being 1 is enough. Callers must read the result that way round.
        EXPECT_EQ(gl.IsPetTagLocked(), c.usable);
        EXPECT_EQ(gl.IsDtTagLocked(), c.usable);
        EXPECT_EQ(gl.IsWeaponTagLocked(), c.usable);
        EXPECT_EQ(gl.IsPetTeached(), c.usable);
    }
}

TEST(GameState, SmallQueries) {
    HeadlessGame g;
    auto& gl = g.logic().global();
    gl.g_resetTimes = 0;
    // A stored 0 is raised to 1 by the query, so reading has a side effect on g_resetTimes.
    EXPECT_EQ(gl.GetResetTalentTimes(), 1);
    EXPECT_EQ(gl.g_resetTimes, 1);
    EXPECT_FALSE(gl.achieved(ACHV_PASSLEVEL));
    gl.AddScore(2.5);
    EXPECT_EQ(gl.g_radirezaScore, 2.5);
    EXPECT_EQ(gl.g_curLevelScore, 2.5);
    EXPECT_FALSE(gl.IsBuyPickGoldItem());
    g.host().items().SetItemNum("drug", "item_greedy", 1);
    EXPECT_TRUE(gl.IsBuyPickGoldItem());
    gl.SetCurSummonPet("pet2");
    EXPECT_TRUE(g.journal().contains("print", "the set cur Summon pet name is pet2"));
    EXPECT_EQ(g.logic().CallFunction("IsDeathLose", {}), Value(true));
}

TEST(GameState, AchievementProgressIsCappedAtOne) {
    HeadlessGame g;
    auto& gl = g.logic().global();
    // 4/3 and 16/15 lie above 1 and must come back as exactly 1, while 0.06 passes through
    // unchanged.
    gl.PROG_STAFF_LV1 = 4.0 / 3;
    gl.PROG_PERFECT = 16.0 / 15;
    gl.PROG_KILL_LV2 = 0.06;
    auto ask = [&](const char* id) {
        Value a[] = {Value(id)};
        return g.logic().CallFunction("GetAchievProgress", a);
    };
    EXPECT_EQ(ask("staff1"), Value(1.0));
    EXPECT_EQ(ask("perfect1"), Value(1.0));
    EXPECT_EQ(ask("kill2"), Value(0.06));
    EXPECT_EQ(ask("challenge1"), Value(0.0));
    EXPECT_TRUE(ask("tra1").isNil());
    EXPECT_TRUE(ask("campaign2").isNil());
}

// ---- Currency ----

class Money : public ::testing::Test {
protected:
    // Declared before gl, because members are initialised in order of declaration and gl is bound
    // to a module inside g.
    HeadlessGame g;
    global& gl = g.logic().global();
    // The host's item manager reaches the amounts by name.
    void setGold(double n) { g.host().items().SetGold(n); }
    void setDiamond(double n) { g.host().items().SetDiamond(n); }
    void expectKept(double gold, double diamond) {
        gl.CheckMoney();
        EXPECT_EQ(g.host().items().GetGold(), gold);
        EXPECT_EQ(g.host().items().GetDiamond(), diamond);
    }
};

TEST_F(Money, RaiseAndLowerCountOnlyIncreases) {
    setGold(300);
    setGold(120);
    setGold(150.5);
    // The rises are 300 and 30.5 (120 to 150.5), hence 330.5; the drop to 120 subtracts nothing.
    EXPECT_EQ(gl.g_goldTotal, 330.5);
    setDiamond(7);
    setDiamond(2);
    EXPECT_EQ(gl.g_diamondTotal, 7);
    expectKept(150.5, 2);
}

TEST_F(Money, OneTimeFreeSkipsOneChangeOfEitherCurrency) {
    setGold(100);
    gl.SetOneTimeFree(true);
    setGold(180);  // skipped, but the rise still counts
    EXPECT_EQ(gl.GetGold(), 100);
    EXPECT_EQ(gl.g_goldTotal, 180);
    EXPECT_FALSE(gl.IfOneTimeFree());
    setGold(180);
    EXPECT_EQ(gl.GetGold(), 180);

    gl.SetOneTimeFree(true);  // meant for a gold price
    // The flag is not tied to gold: the diamond change uses it up, so the next gold change takes
    // effect.
    setDiamond(5);
    EXPECT_EQ(gl.GetDiamond(), 0);
    EXPECT_FALSE(gl.IfOneTimeFree());
    setGold(20);
    expectKept(20, 0);
}

TEST_F(Money, TheCheckCutsOnlyWhatNoSetterWrote) {
    setGold(5000);
    // 0.1 + 0.2 is not exactly 0.3 in binary, so this also shows that the check neither rounds nor
    // cuts a fractional amount.
    setDiamond(0.1 + 0.2);
    expectKept(5000, 0.1 + 0.2);
    global::Tamper::gold(gl, 999999);
    global::Tamper::diamond(gl, 42);
    expectKept(5000, 0.1 + 0.2);
    global::Tamper::gold(gl, 10);  // lower than allowed is left alone
    expectKept(10, 0.1 + 0.2);
}

TEST_F(Money, CallsWithoutAnAmountChangeNothing) {
    setGold(40);
    Value none[] = {Value()};
    g.logic().CallFunction("ChangeGold", none);
    g.logic().CallFunction("ChangeDiamond", {});
    // Text is not converted, even when it reads as a number.
    Value text[] = {Value("12")};
    g.logic().CallFunction("ChangeGold", text);
    expectKept(40, 0);
    EXPECT_TRUE(g.journal().contains("print", "ChangeGold: not an amount: nil"));
}

TEST_F(Money, CleanVersionGiftFollowsTheChannelFlag) {
    gl.GiveDiamondForCleanVersion();
    EXPECT_EQ(gl.GetDiamond(), 0);
    g.logic().module<ui::channel>().m_bGiveDia = true;
    setDiamond(3);
    // The balance goes from 3 to 100, not 103, and survives the check; the total stays 3 because
    // the gift is not counted as a rise.
    gl.GiveDiamondForCleanVersion();
    EXPECT_TRUE(g.journal().contains("print", "Give diamond for first instal of clean version"));
    EXPECT_EQ(gl.g_diamondTotal, 3);
    expectKept(0, 100);
}

TEST_F(Money, ScoreAndLevelGradeComeFromTheirOwners) {
    gl.AddScore(12);
    EXPECT_EQ(g.host().items().GetScore(), 12);
    g.host().items().SetLevleGrade(1, 3, 2, 5);
    Value a[] = {1, 3, 2};
    EXPECT_EQ(g.logic().CallFunction("GetLevelGrade", a), Value(5));
}

// The host and other modules call these by name with whatever they hold.
TEST(ByName, OddArgumentsNeverCrashOrTouchMoney) {
    HeadlessGame g;
    auto& gl = g.logic().global();
    gl.setGold(250);
    gl.setDiamond(12);
    // An empty row still passes three arguments, all nil, since the array has a fixed width of 3.
    const Value odd[][3] = {
        {},
        {Value("x"), Value("y"), Value("z")},
        {Value::List({1, 2}), Value(true), Value(-1e300)},
        {Value(1e9), Value(-7), Value(0.5)},
    };
    for (const char* fn : {"IsDeathLose", "GetAchievProgress", "GetGold", "GetDiamond", "GetScore", "GetLevelGrade",
                           "GetPlayerExpRequired", "GetPlayerMaxHPAd", "GetPlayerHPRegAd", "GetCrystalMaxHPAd",
                           "GetCrystalHPRegAd", "GiveDiamondForCleanVersion"})
        for (const auto& args : odd) {
            SCOPED_TRACE(fn);
            g.logic().CallFunction(fn, args);
        }
    for (const auto& args : odd) {
        g.logic().CallTable("channel", "SetCurChannel", args);
        g.logic().CallTable("uientry", "Init", args);
        g.logic().CallTable("uientry", "SetConfig", args);
    }
    EXPECT_EQ(gl.GetGold(), 250);
    EXPECT_EQ(gl.GetDiamond(), 12);
    // The direct setters used above bypass the running total, unlike changes made through the item
    // manager.
    EXPECT_EQ(gl.g_goldTotal, 0);
}

TEST(WaveReset, SetsEveryPerLevelGlobalBack) {
    HeadlessGame g;
    auto& gl = g.logic().global();
    gl.g_curScene = 3;
    gl.g_curLevel = 0;
    // The fields are given values unlike their reset values, so one that reset misses shows up in
    // the checks below.
    gl.g_bChl = gl.g_bPorting = gl.msg_SkipCount = true;
    g.logic().module<scripts::portal_arena>().Portal_arena.m_bOpened = true;
    gl.g_deathCount = 2;
    gl.g_levelGold = 500;
    gl.g_lowestHPRate = 0.3;
    gl.g_curLevelScore = 9;
    gl.g_drugTeachNumTemp = 3;
    gl.g_tempNumIsTeachDt = 1;
    gl.SendGlobalMsg("msg_lose", "x");
    gl.g_radirezaScore = 77;
    WaveMgr mgr = New(WaveMgr(g.logic()));
    mgr.m_textInfo.m_bSwitchOn = true;
    g.logic().module<scripts::library>().showTimerWindow(mgr.m_timerWindow, 5);  // the last level's count-down
    testing::TestLevel level(g.logic());
    mgr.reset(&level);
    EXPECT_EQ(gl.GetCurLevel(), &level);
    // Scene 3 with level 0 is a challenge, so the mode depends on both being set before reset
    // runs.
    EXPECT_EQ(gl.GetGameMode(), GM_CHALLENGE);
    EXPECT_FALSE(gl.g_bChl || gl.g_bPorting || gl.msg_SkipCount);
    EXPECT_FALSE(g.logic().module<scripts::portal_arena>().Portal_arena.m_bOpened);
    EXPECT_EQ(gl.g_deathCount, 0);
    EXPECT_EQ(gl.g_levelGold, 0);
    // Not everything returns to 0: the lowest HP rate goes back to 1, the drug lesson number to -1
    // and the timer's tick to 1.
    EXPECT_EQ(gl.g_lowestHPRate, 1);
    EXPECT_EQ(gl.g_curLevelScore, 0);
    EXPECT_EQ(gl.g_levelGrade, Value(0));
    EXPECT_EQ(gl.g_drugTeachNumTemp, -1);
    EXPECT_EQ(gl.g_tempNumIsTeachDt, 0);
    EXPECT_TRUE(gl.GetGlobalMsg().first.isNil() && gl.GetGlobalMsg().second.isNil());
    EXPECT_FALSE(mgr.m_textInfo.m_bSwitchOn);
    EXPECT_FALSE(mgr.m_timerWindow.m_bSwitchOn);
    EXPECT_EQ(mgr.m_timerWindow.m_tick, 1);
    EXPECT_EQ(gl.g_radirezaScore, 77);  // lifetime state stays
}

}  // namespace
}  // namespace ck::scripts
