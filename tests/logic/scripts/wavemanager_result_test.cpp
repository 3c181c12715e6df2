/*
 * Checks what winning a level leaves behind: the star grade, the score, the victory screen, the
 * three chests, the unlocks, the achievements and the saved record. Most tests enter a level
 * without playing it, set the victory's inputs by hand and run one or more of its steps on the
 * fixture's wave manager. That manager is replaced at each entry, while the globals, the stored
 * grades and the journal live as long as the test, so later steps build on earlier ones. Scripted
 * random draws make single chests exact, and long unscripted runs check the odds. Two tests start
 * a second game on the same record file to see what was really written.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "logic/GameEntry.h"
#include "logic/SaveData.h"
#include "logic/scripts/levels/level_table.h"
#include "logic/scripts/global.h"
#include "logic/scripts/wavemanager.h"
#include "logic/ui/uiglobal.h"
#include "headless/sim/agents.h"
#include "tests/support/fixture_level.h"
#include "tests/support/headless_game.h"
#include "tests/support/record_folder.h"

namespace ck {
namespace {

using scripts::ChestPrize;

// A level entered as the scene select enters it, with the inputs of its victory set by
// the test; victory() runs the three steps the victory sequence runs, in its order.
class LevelResult : public ::testing::Test {
protected:
    static headless::HeadlessOptions Saved(const std::string& path) {
        headless::HeadlessOptions o;
        o.savePath = path;
        return o;
    }
    // Members are built in this order and destroyed in reverse: the folder must exist before the
    // game gets its path, and outlives the game that writes into it.
    testing::RecordFolder folder{"record.json"};
    const std::string& path = folder.path();

    testing::HeadlessGame g{Saved(path)};
    WaveMgr wave{g.logic()};

    void SetUp() override { g.Boot(); }
    scripts::global& gl() { return g.logic().global(); }
    ui::uiglobal& ui() { return g.logic().module<ui::uiglobal>(); }
    headless::HUserItemMgr& items() { return g.host().items(); }

    // Call this before setting anything on `wave`, since the manager is replaced here. The ASSERT
    // below leaves only this function, so after a failure the calling test goes on with the old
    // manager.
    void enter(double scene, double level, double difficulty = 0) {
        g.logic().module<GameEntry>().SetGameDifficulty(difficulty);
        gl().g_curScene = scene;
        gl().g_curLevel = level;
        // Levels above 0 select mode 0, levels 0 and -1 select mode 1. Any other level, such as
        // -3, keeps the mode already set, which one of the tests relies on.
        if (level > 0) ui().g_uiCurGameModle = 0;
        else if (level == 0 || level == -1) ui().g_uiCurGameModle = 1;
        const std::string* module = GameEntry::ScriptOf(scene, level);
        ASSERT_NE(module, nullptr);
        auto* table = g.logic().module<scripts::LevelTables>().Make(*module);
        wave = New(WaveMgr(g.logic()));
        wave.reset(table);
        if (level == 0) gl().g_bChl = true;  // as a challenge level sets it after the reset
    }
    void inputs(double deaths, double lowestHP, double gold, double dropped) {
        gl().g_deathCount = deaths;
        gl().g_lowestHPRate = lowestHP;
        gl().g_levelGold = gold;
        gl().g_levelGoldDrop = dropped;
    }
    // Saving comes last so that the record also holds what the grading and the achievement step
    // have changed.
    void victory() {
        wave.GameWinScore();
        wave.GetPassLevelAchieve();
        g.logic().module<SaveData>().Save();
    }
    double shownGrade() { return testing::ControlOf<headless::HGradeStars>(g, "winmenu", "Achieve").grade; }
    // Counts over the whole journal of the test, so the expected number grows from one check to
    // the next.
    size_t unlockLines() {
        size_t n = 0;
        for (const auto& line : g.journal().of("analytics")) n += line.starts_with("win_fist ");
        return n;
    }
    double figure(const char* name) { return testing::ControlOf<headless::HNumber>(g, "winmenu", name).number; }
};

// The share grade adds up to 20 points for deaths, 60 for the crystal and 20 for coins. One death,
// a full crystal and half the coins give 83.3 and grade 5. The coin share is not capped: 400
// picked of 100 dropped is worth 80, which with 30 for the crystal makes 110 and grade 6.
TEST_F(LevelResult, GradeFromTheSharesAndFromTheShareEscaped) {
    struct Case {
        const char* name;
        double level, deaths, lowestHP, gold, dropped, lost, limit, grade;
    } cases[] = {
        {"flawless", 2, 0, 1, 300, 300, 0, 0, 6},
        {"nothing dropped", 2, 0, 1, 0, 0, 0, 0, 6},
        {"three deaths, crystal at 40 %", 2, 3, 0.4, 0, 0, 0, 0, 3},
        {"one death, half the coins", 2, 1, 1, 50, 100, 0, 0, 5},      // 13.3 + 60 + 10
        {"two deaths, crystal at half", 2, 2, 0.5, 0, 100, 0, 0, 3},  // 6.7 + 30 + 0
        {"every share zero", 2, 5, 0, 0, 100, 0, 0, 1},
        {"more picked than dropped", 2, 3, 0.5, 400, 100, 0, 0, 6},
        {"escape 5 of 20", -1, 3, 0, 0, 100, 5, 20, 5},
        {"escape none of 20", -1, 3, 0, 0, 100, 0, 20, 6},
        {"escape 19 of 20", -1, 0, 1, 0, 0, 19, 20, 1},
        {"escape all 20", -1, 0, 1, 0, 0, 20, 20, 1},
        {"escape without a limit", -1, 0, 1, 0, 0, 3, 0, 6},
    };
    // The escape rows fit six times the share kept, rounded up and never below 1: 15 of 20 gives
    // 4.5, so 5, and 1 of 20 gives 0.3, so 1. Their deaths, crystal and coins are chosen to point
    // to the opposite grade, so a mix-up of the two rules would show.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        enter(3, c.level);
        inputs(c.deaths, c.lowestHP, c.gold, c.dropped);
        wave.m_enemyLost = c.lost;
        wave.m_troLoseSum = c.limit;
        wave.GameWinScore();
        EXPECT_EQ(shownGrade(), c.grade);
    }
    // Comes from the last row: with a limit of 0 there is no share to divide by, so the level is
    // graded like a story level and the fallback is printed.
    EXPECT_TRUE(g.journal().contains("print", "escape level without an escape limit: graded by its shares"));
}

TEST_F(LevelResult, ScoreByGradePointAndTheVictoryScreen) {
    // The score is the grade times a point value of the level: 10 for scene 2 level 1 (6 x 10 =
    // 60), 50 for scene 6 level 3, and 100 for the challenge, escape and camera rows, so grade 3
    // on the escape level gives 300.
    struct Case {
        double scene, level, grade, score;
    } cases[] = {{6, 3, 6, 300}, {2, 1, 6, 60}, {4, 0, 6, 600}, {5, -1, 3, 300}, {3, -3, 6, 600}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.scene) + "," + std::to_string(c.level));
        enter(c.scene, c.level);
        inputs(c.grade == 6 ? 0 : 3, 1, 0, 0);
        wave.m_troLoseSum = 20;
        // Half of the 20 allowed escapes gives grade 3, which only the escape row asks for; its
        // three deaths play no part in it.
        wave.m_enemyLost = c.grade == 6 ? 0 : 10;
        gl().g_levelGold = 1234;
        gl().g_radirezaScore = 1000;
        // 3725 s is 3600 + 2 x 60 + 5, so each of the three time figures gets a different number
        // and swapped ones would be noticed. The cast to a reference throws if the current level
        // is not such a table.
        dynamic_cast<scripts::LevelScriptTable&>(*gl().g_curLevelEntity).m_levelTimer = 3725;
        wave.GameWinScore();
        // The score is added to the total of 1000 that was there before, not written over it.
        EXPECT_EQ(gl().g_radirezaScore, 1000 + c.score);
        EXPECT_EQ(figure("Item6figure"), c.score);
        EXPECT_EQ(gl().g_curLevelScore, 0);  // the screen takes the level score
        EXPECT_EQ(shownGrade(), c.grade);
        EXPECT_EQ(figure("Item1figure"), 1);  // 1 h 2 min 5 s
        EXPECT_EQ(figure("Item4figure"), 2);
        EXPECT_EQ(figure("Item5figure"), 5);
        EXPECT_EQ(figure("Item2figure"), 1234);
    }
}

TEST_F(LevelResult, AWonStoryLevelUnlocksTheNextOnceAndSavesIt) {
    // Story levels are numbered 3 x (scene - 2) + level, so scene 3 level 2 is number 5 and scene
    // 6 level 3 is number 15. Only a win of the level whose number equals the count moves the
    // count on.
    gl().SetUnlockNum(5);
    enter(3, 2);  // story number 5
    inputs(0, 1, 0, 0);
    victory();
    EXPECT_EQ(gl().g_unlockNum, 6);
    EXPECT_FALSE(gl().g_lockInfo[2][3]);  // scene 4, level 1 opens
    // The line reads difficulty, scene less one, level: scene 3 level 2 at difficulty 0 gives
    // 0_2_2.
    EXPECT_EQ(g.journal().count("analytics", "win_fist 0_2_2"), 1u);
    // Reads the file itself, so this fails if the count changed in memory but was not saved.
    EXPECT_EQ(headless::Store(path).read().record.asTable()->get("m_unlockNum"), Value(6));

    // A replay, and a win of an older level, change nothing.
    enter(3, 2);
    victory();
    enter(2, 1);
    victory();
    EXPECT_EQ(gl().g_unlockNum, 6);
    EXPECT_EQ(unlockLines(), 1u);

    // The other difficulties keep their own count; the line names the difficulty the level began at.
    gl().SetUnlockNum(15, 2);
    enter(6, 3, 2);
    victory();
    // Difficulty 2 keeps its count in `g_unlockNum3`. A count of 16 is one past the fifteenth and
    // last story level.
    EXPECT_EQ(gl().g_unlockNum3, 16);
    EXPECT_EQ(gl().g_unlockNum, 6);
    EXPECT_TRUE(g.journal().contains("analytics", "win_fist 2_5_3"));
    // Outside the story nothing unlocks.
    enter(4, 0);
    victory();
    enter(4, -1);
    // Without a limit the escape level would be graded by its shares instead.
    wave.m_troLoseSum = 10;
    victory();
    EXPECT_EQ(gl().g_unlockNum, 6);
    EXPECT_EQ(unlockLines(), 2u);
}

// The flag needs a grade strictly above the stored one for the same difficulty, scene and level;
// equalling it is not a record. Each entry starts with the flag clear, so a true value comes from
// the win just graded.
TEST_F(LevelResult, NewRecordOnlyForABetterGrade) {
    enter(4, 2, 1);
    inputs(3, 0.4, 0, 0);  // grade 3
    wave.GameWinScore();
    EXPECT_TRUE(wave.m_bNewRecord);  // never won before
    EXPECT_EQ(items().GetLevleGrade(1, 4, 2), 3);
    EXPECT_EQ(items().GetLevleGrade(0, 4, 2), 0);  // a grade per difficulty

    enter(4, 2, 1);
    inputs(3, 0.4, 0, 0);
    wave.GameWinScore();
    EXPECT_FALSE(wave.m_bNewRecord);

    enter(4, 2, 1);
    inputs(3, 0.2, 0, 0);  // grade 2: the best stays
    wave.GameWinScore();
    EXPECT_FALSE(wave.m_bNewRecord);
    EXPECT_EQ(items().GetLevleGrade(1, 4, 2), 3);

    enter(4, 2, 1);
    inputs(0, 1, 0, 0);
    wave.GameWinScore();
    EXPECT_TRUE(wave.m_bNewRecord);
    EXPECT_EQ(items().GetLevleGrade(1, 4, 2), 6);
}

// The draws of the free chest in their order: the coins' offset, the chest draw, then
// the pick from its row or the case's own draw.
TEST_F(LevelResult, FreeChest) {
    // The coin offset is floor(base x (0.5 - draw)), so it can be negative: with base 466 and draw
    // 0.75 it is floor(-116.5) = -117, and 4 x 466 - 117 = 1747. A draw of 0.5 gives no offset, so
    // 7398 is 6 x 1233. The diamond draw must be below 0.3: 0.29 wins and 0.3 does not.
    struct Case {
        const char* name;
        double scene, level, unlocked, grade;
        bool newRecord;
        std::initializer_list<double> draws;
        ChestPrize chest;
    } cases[] = {
        // base floor(2800 / 6) = 466, offset floor(466 x 0.25) = 116: 4 x 466 + 116.
        {"coins of scene 3 level 2", 3, 2, 9, 4, false, {0.25, 0.9}, {1980, "coin", "coin"}},
        {"the offset may take away", 3, 2, 9, 4, false, {0.75, 0.9}, {1747, "coin", "coin"}},
        // rewardGrade ceil(1.98) = 2, first row of entry 2.
        {"a bag item of the amount's row", 3, 2, 9, 4, false, {0.25, 0.1, 0}, {3, "rdcpoison", "drug"}},
        {"challenge counts as level 4", 6, 0, 9, 6, false, {0.5, 0.9}, {7398, "coin", "coin"}},
        {"first run of scene 2 level 1", 2, 1, 1, 6, false, {0.5, 0.9}, {1, "bullet1", "drug"}},
        {"first run elsewhere keeps its chest", 3, 1, 4, 6, true, {0.5, 0.9}, {2598, "coin", "coin"}},
        {"new record: diamonds", 3, 1, 9, 6, true, {0.5, 0.9, 0.29}, {3, "diamond", "diamond"}},
        {"new record without luck", 3, 1, 9, 6, true, {0.5, 0.9, 0.3}, {2598, "coin", "coin"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Has to precede enter(), whose reset compares the level's number with this count to
        // decide on a first run. Scene 3 level 1 is number 4: a first run at count 4, a replay at
        // 9.
        gl().SetUnlockNum(c.unlocked);
        enter(c.scene, c.level);
        // Set after enter(), which brings a new manager with the flag clear.
        wave.m_bNewRecord = c.newRecord;
        // Drops draws the previous case left unused; they would otherwise be served first and
        // shift every draw of this one.
        g.host().random().clearScript();
        g.host().random().script(c.draws);
        EXPECT_EQ(wave.getFreeReward(c.grade), c.chest);
    }
}

TEST_F(LevelResult, ArenaFreeChestHoldsOnlyAnEggOrCoins) {
    gl().g_curScene = 0;
    gl().g_curLevel = 1;
    const std::map<double, std::set<std::string>> eggs = {
        {0, {"egg_lv1"}}, {1, {"egg_lv1", "egg_lv2"}}, {2, {"egg_lv2", "egg_lv3"}}};
    const std::map<double, double> coins = {{0, 10000}, {1, 20000}, {2, 50000}};
    for (double d : {0, 1, 2}) {
        SCOPED_TRACE(d);
        g.logic().module<GameEntry>().SetGameDifficulty(d);
        const WaveMgr prototype(g.logic());
        std::map<std::string, int> seen;
        // The draws are not scripted here. The set of allowed eggs catches a wrong prize, and the
        // count of distinct keys below catches one that never comes up.
        for (int i = 0; i < 10000; ++i) {
            ChestPrize c = prototype.getFreeReward(6);
            if (c.category == "egg") {
                EXPECT_EQ(c.amount, 1);
                EXPECT_TRUE(eggs.at(d).count(c.key)) << c.key;
            } else {
                ASSERT_EQ(c.category, "coin") << c.key;
                EXPECT_EQ(c.amount, coins.at(d));
            }
            ++seen[c.key];
        }
        EXPECT_EQ(seen.size(), eggs.at(d).size() + 1);  // every egg of the difficulty, and coins
    }
}

TEST_F(LevelResult, OtherChestsByTheirDraw) {
    gl().g_bRewardPet1 = true;
    // The first draw chooses the kind of prize and the second, where there is one, the coin amount
    // or the item in the tier's row. Coins fit 900 + 200 x draw: 0.5 gives 1000 and 0.25 gives
    // 950. The bounds between the eggs move with the difficulty: 0.49 is egg 2 at nightmare but
    // egg 3 at hell.
    struct Case {
        const char* name;
        double difficulty;
        bool pet;
        std::initializer_list<double> draws;
        ChestPrize chest;
    } cases[] = {
        {"coins, not rounded", 0, true, {0.2, 0.5}, {1000, "coin", "coin"}},
        {"coins at the top of their range", 0, true, {0.42, 0.25}, {950, "coin", "coin"}},
        {"egg 1 at normal", 0, true, {0.43}, {1, "egg_lv1", "egg"}},
        {"egg 2 at normal", 0, true, {0.5}, {1, "egg_lv2", "egg"}},
        {"egg 3 at normal", 0, true, {0.53}, {1, "egg_lv3", "egg"}},
        {"egg 2 at nightmare", 1, true, {0.49}, {1, "egg_lv2", "egg"}},
        {"egg 3 at nightmare", 1, true, {0.515}, {1, "egg_lv3", "egg"}},
        {"egg 1 at hell", 2, true, {0.46}, {1, "egg_lv1", "egg"}},
        {"egg 3 at hell", 2, true, {0.49}, {1, "egg_lv3", "egg"}},
        {"no egg before the first pet: tier 3", 0, false, {0.45, 0}, {6, "petfood1", "drug"}},
        {"tier 4", 0, true, {0.6, 0}, {2, "crystal1", "drug"}},
        {"tier 5", 0, true, {0.8, 0}, {3, "crystal1", "drug"}},
        {"tier 6", 0, true, {0.95, 0}, {3, "crystal1", "drug"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        enter(3, 1, c.difficulty);
        // The same range of first draws gives eggs with the flag set and a tier 3 item without it,
        // as 0.43 and 0.45 show at difficulty 0.
        gl().g_bRewardPet1 = c.pet;
        g.host().random().clearScript();
        g.host().random().script(c.draws);
        EXPECT_EQ(wave.getReward(1), c.chest);
    }
}

TEST_F(LevelResult, HolyStaffOnlyWhenEveryConditionHolds) {
    // The first row sits on the lowest values that pass, 12 unlocked and 3 challenges won, and the
    // failing rows for these two are just one below. The story level row raises the other values,
    // so only its level can be what refuses the staff.
    struct Case {
        const char* name;
        double level, difficulty, unlocked, chlSum;
        bool chl, owned, given;
    } cases[] = {
        {"every condition", 0, 1, 12, 3, true, false, true},
        {"difficulty 0", 0, 0, 12, 3, true, false, false},
        {"a story level", 2, 2, 15, 9, true, false, false},
        {"already owned", 0, 2, 12, 3, true, true, false},
        {"too few unlocked", 0, 1, 11, 3, true, false, false},
        {"too few challenges won", 0, 1, 12, 2, true, false, false},
        {"not in a challenge", -1, 1, 12, 3, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        enter(6, c.level, c.difficulty);
        // Must follow enter(), which sets the flag itself for level 0.
        gl().g_bChl = c.chl;
        gl().g_unlockNum = c.unlocked;
        gl().g_chlSum = c.chlSum;
        items().SetItemNum("wand", "fire_sacred", c.owned ? 1 : 0);
        int staffs = 0;
        for (int i = 0; i < 10000; ++i) {
            // getReward only names the prize. If it also handed it over, the staff would count as
            // owned after the first hit and the total would stop at 1.
            ChestPrize r = wave.getReward(1);
            if (r.key == "fire_sacred") {
                EXPECT_EQ(r, (ChestPrize{1, "fire_sacred", "wand"}));
                ++staffs;
            }
        }
        // 10000 x 0.12 = 1200 with a standard deviation of about 32, so a margin of 200
        // practically never fails by chance.
        if (c.given) EXPECT_NEAR(staffs, 1200, 200);  // r < 0.12 on scene 6
        else EXPECT_EQ(staffs, 0);
    }
}

TEST_F(LevelResult, ChestsFilledAtTheVictory) {
    gl().g_chest = {};
    enter(2, 1);  // the first run of the first level
    inputs(0, 1, 0, 0);
    // The eight draws split 2, 3 and 3. The free chest takes 0.5 and 0.9; the second takes 0.7,
    // then 0.2 for coins and 0.5 for 1000; the third takes 0.1, then 0.3 for coins and 0.1 for 900
    // + 200 x 0.1 = 920. One draw more or less in any chest shifts those after it.
    g.host().random().script({0.5, 0.9, 0.7, 0.2, 0.5, 0.1, 0.3, 0.1});
    wave.GameWinScore();
    EXPECT_EQ(gl().g_chest[0], (ChestPrize{1, "bullet1", "drug"}));
    EXPECT_EQ(gl().g_chest[1], (ChestPrize{1000, "coin", "coin"}));  // after its unused draw 0.7
    EXPECT_EQ(gl().g_chest[2], (ChestPrize{920, "coin", "coin"}));  // after 0.1
}

TEST_F(LevelResult, StoryAchievementsAndProgress) {
    enter(6, 3, 1);
    inputs(0, 1, 0, 0);
    victory();
    // The number in this name is the difficulty counted from 0, whereas `ACHV_PERFECT_3` and
    // `ACHV_CHALLEGE_2` below count from 1 and belong to difficulties 2 and 1.
    EXPECT_TRUE(gl().g_achvInfo[ACHV_STORY_DIF1]);
    EXPECT_FALSE(gl().g_achvInfo[ACHV_STORY] || gl().g_achvInfo[ACHV_STORY_DIF2]);
    EXPECT_TRUE(g.journal().contains("analytics", "achv campaign_1"));
    EXPECT_EQ(gl().g_FullGradeNum, 1);  // this win counts

    // Campaign progress per table: 1 + the open levels, row 1 counting levels 1 and 2 only.
    gl().SetUnlockNum(5, 0);  // row 1 whole and row 2 levels 1, 2
    gl().SetUnlockNum(15, 1);
    enter(3, 1, 0);
    victory();
    // With count 5 the open levels are two in row 1 and two in row 2, so 1 + 4 = 5 of 15. Count 15
    // opens everything: 1 + 2 + 4 x 3 = 15. The third table has only its first level open, giving
    // 2. The win itself is a replay of number 4 and leaves the count alone.
    EXPECT_DOUBLE_EQ(gl().PROG_COMPAIGN, 5.0 / 15);
    EXPECT_DOUBLE_EQ(gl().PROG_COMPAIGN_DIF2, 1);
    EXPECT_DOUBLE_EQ(gl().PROG_COMPAIGN_DIF3, 2.0 / 15);
    EXPECT_FALSE(gl().g_achvInfo[ACHV_FULLSTART]);

    // Every story level at grade 6 on hell: the perfect achievement, its progress above 1.
    for (double s = 2; s <= 6; ++s)
        for (double l = 1; l <= 3; ++l) items().SetLevleGrade(2, s, l, 6);
    enter(2, 1, 2);
    inputs(3, 0, 0, 100);  // a poor win still counts the stored grades
    victory();
    EXPECT_TRUE(gl().g_achvInfo[ACHV_PERFECT_3]);
    // Fifteen stored sixes plus one, over 15. The poor win does not lower the stored 6 of its own
    // level, or the sum would be short.
    EXPECT_DOUBLE_EQ(gl().PROG_PERFECT_DIF3, 16.0 / 15);
    EXPECT_EQ(gl().PROG_PERFECT, 0);
    EXPECT_EQ(gl().g_chlSum, 0);
}

TEST_F(LevelResult, ChallengeAndEscapeWinsFlagEachMapThenTheAchievement) {
    for (double s = 2; s <= 6; ++s) {
        SCOPED_TRACE(s);
        EXPECT_FALSE(gl().g_achvInfo[ACHV_CHALLEGE_2]);
        enter(s, 0, 1);
        victory();
        // Flags are indexed by scene less one, so the five maps use 1 to 5. Difficulty 1 has the
        // suffix `_dif2` here and difficulty 0 none, while the escape flags of difficulty 0 are
        // named `_dif1`.
        EXPECT_TRUE(gl().g_bChlWin_dif2[static_cast<size_t>(s - 1)]);
    }
    EXPECT_TRUE(gl().g_achvInfo[ACHV_CHALLEGE_2]);
    EXPECT_EQ(g.journal().count("analytics", "achv challenge_1"), 1u);
    EXPECT_EQ(gl().g_bChlWin, MapFlags{});
    EXPECT_EQ(gl().g_chlSum, 5);

    // Once the achievement is flagged a win sets no flag, but still counts.
    gl().g_bChlWin_dif2 = {};
    enter(3, 0, 1);
    victory();
    EXPECT_FALSE(gl().g_bChlWin_dif2[2]);
    EXPECT_EQ(gl().g_chlSum, 6);

    enter(4, -1, 0);
    wave.m_troLoseSum = 10;
    victory();
    EXPECT_TRUE(gl().g_bChlWin_Escap_dif1[3]);
    EXPECT_FALSE(gl().g_bChlWin[3]);
    EXPECT_EQ(gl().g_chlSum, 7);

    // A camera show under the challenge mode counts and, keeping the story mode of the
    // level before it, flags nothing.
    enter(2, 2);
    ui().g_uiCurGameModle = 1;
    enter(4, -3);
    // Only this step is run, as the flags and the count of challenge wins come from it and not
    // from the grading.
    wave.GetPassLevelAchieve();
    EXPECT_EQ(gl().g_chlSum, 8);
    // The branch follows the front end, not the level: a challenge level under the story
    // mode takes the story branch.
    enter(5, 0, 0);
    ui().g_uiCurGameModle = 0;
    wave.GetPassLevelAchieve();
    EXPECT_EQ(gl().g_chlSum, 8);
    EXPECT_FALSE(gl().g_bChlWin[4]);
}

TEST_F(LevelResult, WhatAVictorySetsIsInTheRecordAfterTheNextStart) {
    gl().SetUnlockNum(2);
    enter(2, 2);
    victory();
    enter(2, 0);
    victory();
    enter(3, -1, 2);
    wave.m_troLoseSum = 5;
    victory();
    enter(6, 3, 1);
    victory();

    // The first game is still alive, but the two share only the record file, so whatever is found
    // below was read from disk.
    testing::HeadlessGame next{Saved(path)};
    next.Boot();
    auto& n = next.logic().global();
    EXPECT_EQ(n.g_unlockNum, 3);
    EXPECT_FALSE(n.g_lockInfo[1][3]);
    EXPECT_TRUE(n.g_bChlWin[1]);
    EXPECT_TRUE(n.g_bChlWin_Escap_dif3[2]);
    // The challenge and the escape win count; the two story wins do not.
    EXPECT_EQ(n.g_chlSum, 2);
    // The test never raises the count of difficulty 1: winning number 15 sets it straight to 16.
    EXPECT_EQ(n.g_unlockNum2, 16);
    EXPECT_TRUE(n.g_achvInfo[ACHV_STORY_DIF1]);
    EXPECT_FALSE(n.g_achvInfo[ACHV_STORY]);
}

// The same, played: the defender wins the fixture level as the first story level and then
// as the first map's challenge, whose win completes the challenge wins of the five maps.
TEST_F(LevelResult, FixtureLevelsWonInPlayFillTheChestsAndReachTheRecord) {
    testing::ListFixtureLevel<1>(g.logic());
    testing::ListFixtureLevel<0>(g.logic());
    headless::Agent::Play(g.host(), "defender");
    g.Frames(150);
    // Leaves only index 1, scene 2, open, so the single challenge win played below completes the
    // set.
    for (size_t map = 2; map <= 5; ++map) gl().g_bChlWin[map] = true;
    const auto play = [&](double level, double mode) {
        // The victory screen of the level before may still be up when the second one is entered,
        // so the loop also waits for the load counter to move. It gives up after 12000 frames, and
        // the result is then whether the screen is visible.
        const long loads = g.host().level().loads;
        ui().g_uiCurGameModle = mode;
        g.EnterLevel(2, level);
        for (int i = 0; i < 400 * 30 && (g.host().level().loads == loads || !g.Visible("winmenu")); ++i) g.Frames(1);
        return g.Visible("winmenu");
    };
    gl().g_chest = {};
    ASSERT_TRUE(play(1, 0));
    for (const ChestPrize& chest : gl().g_chest) {
        EXPECT_GT(chest.amount, 0);
        EXPECT_FALSE(chest.category.empty());
    }
    EXPECT_EQ(gl().g_unlockNum, 2);
    EXPECT_EQ(unlockLines(), 1u);
    ASSERT_TRUE(play(0, 1));
    EXPECT_EQ(gl().g_chlSum, 1);

    // The test never calls Save() here, so the record must have been written by the victory
    // sequence of the game itself.
    testing::HeadlessGame next{Saved(path)};
    next.Boot();
    auto& n = next.logic().global();
    EXPECT_EQ(n.g_unlockNum, 2);
    EXPECT_FALSE(n.g_lockInfo[1][2]);
    EXPECT_EQ(n.g_chlSum, 1);
    EXPECT_TRUE(n.g_bChlWin[1]);
    EXPECT_TRUE(n.g_achvInfo[ACHV_CHALLENGE]);
}

// Reset marks the newest unlocked story level as the first run; an older one is a replay.
TEST_F(LevelResult, FirstRunIsTheNewestUnlockedStoryLevel) {
    gl().SetUnlockNum(4);
    struct Case {
        double scene, level;
        bool firstRun;
    } cases[] = {{3, 1, true}, {2, 3, false}, {3, 2, true}, {3, 0, true}, {4, -1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.scene) + "," + std::to_string(c.level));
        enter(c.scene, c.level);
        // With count 4, scene 3 level 1 is number 4 and a first run, and level 2, number 5, is
        // too. Scene 2 level 3 is number 3 and the only replay; the challenge and escape levels
        // have no story number and count as first runs.
        EXPECT_EQ(wave.m_bFistRun, c.firstRun);
        EXPECT_FALSE(wave.m_bNewRecord);
    }
}

}  // namespace
}  // namespace ck
