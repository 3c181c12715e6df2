// The result of a won level: its grade and score, the unlock of the next story level,
// the three reward chests and the achievements of passing levels.
#include <algorithm>
#include <cmath>
#include <string>

#include "logic/GameEntry.h"
#include "logic/core/game.h"
#include "logic/scripts/levels/level_table.h"
#include "logic/scripts/global.h"
#include "logic/scripts/library.h"
#include "logic/scripts/wavemanager.h"
#include "logic/ui/uiglobal.h"

namespace ck {

using scripts::ChestPrize;
using scripts::GlobalRewards;

namespace {

double Difficulty(const Game& game) { return game.module<GameEntry>().GetGameDifficulty(); }

// The callers cast the number to an array index afterwards, so this check has to come first. NaN
// fails as well, because both range comparisons are false for it.
bool IsWhole(double n, double lo, double hi) { return n >= lo && n <= hi && std::floor(n) == n; }

// The scenes Scripts lists without a gap from scene 1: the last of them holds the last story level.
double StorySceneCount() {
    // Level 1 of each following scene is probed until one has no script. With scripts for scenes 1
    // to 5 the result is 5; if scene 1 has none it is 0.
    double n = 0;
    while (GameEntry::ScriptOf(n + 1, 1)) ++n;
    return n;
}

}  // namespace

// Turns the counters of the finished level into a grade from 1 to 6, and everything after that
// depends on the grade: score, record, unlock and chests. The chests come last because
// getFreeReward reads m_bNewRecord, which is set here on the way.
void WaveMgr::GameWinScore() {
    Game& game = *game_;
    auto& g = game.global();
    Host& host = game.host();
    const double scene = g.g_curScene, level = g.g_curLevel;
    const double difficulty = Difficulty(game);

    // The share shrinks by the same amount with each death and is 0 from BADDEATH deaths on, so it
    // cannot turn negative.
    g.g_rewardDeathCount = g.g_deathCount >= BADDEATH ? 0 : REWARD_DEATH / BADDEATH * (BADDEATH - g.g_deathCount);
    g.g_rewardCryProt = g.g_lowestHPRate * REWARD_CRYSTAL;
    // A level that dropped no gold gives the full share, which also keeps the division away from
    // zero.
    g.g_rewardCoinPick = g.g_levelGoldDrop <= 0 ? REWARD_COINPICK : g.g_levelGold / g.g_levelGoldDrop * REWARD_COINPICK;

    // The three shares are read as points out of 100 and stretched to six grades, rounded up: 70
    // points give 4.2 and so grade 5.
    double grade = std::ceil((g.g_rewardDeathCount + g.g_rewardCryProt + g.g_rewardCoinPick) / 100 * 6);
    // Level -1 replaces that grade by the share of enemies that did not escape. With a limit of 20
    // and 5 lost, 6 * 0.75 = 4.5 is rounded up to 5.
    if (level == -1) {
        // Without a limit the share escaped means nothing: the level keeps its shares' grade.
        if (m_troLoseSum > 0) grade = std::ceil(6 * (1 - m_enemyLost / m_troLoseSum));
        else game.Print("escape level without an escape limit: graded by its shares");
    }
    // This test must stand before the two clamps: NaN compares false with both and would pass
    // through them into the score and the stored grade.
    if (std::isnan(grade)) {
        game.Print("level result: the grade is no number; 1 is given");
        grade = 1;
    }
    // Rounding up gives 0 only when nothing was earned, and more than the limit escaping gives a
    // negative number; a won level still counts as grade 1.
    if (grade >= 6) grade = 6;
    if (grade <= 0) grade = 1;

    if (level > 0) {
        // RP_LEVEL is indexed from 0 and scenes from 1, so scene 3 reads entry 2. Levels numbered
        // 0 or below use entry 0 whatever their scene.
        const double entry = scene - 1;
        if (IsWhole(entry, 0, static_cast<double>(RP_LEVEL.size()) - 1))
            g.AddScore(grade * RP_LEVEL[static_cast<size_t>(entry)]);
        else game.Print("level result: no level score for scene " + FormatNumber(scene));
    } else {
        g.AddScore(grade * RP_LEVEL[0]);
    }

    // The old grade has to be read before SetLevleGrade below replaces it. Equalling it is no
    // record, and m_bNewRecord is only ever raised here, not cleared.
    const bool better = g.GetLevelGrade(difficulty, scene, level) < grade;
    if (better) m_bNewRecord = true;

    // The cast gives null when the level entity is no LevelScriptTable, and the time is then
    // passed as 0.
    const auto* table = dynamic_cast<const scripts::LevelScriptTable*>(g.g_curLevelEntity);
    game.module<scripts::library>().SetGameWinData(grade, table ? table->m_levelTimer : 0, g.g_levelGold,
                                                   g.g_curLevelScore);
    // The host keeps the best grade; only a better one is handed over.
    if (better) host.items().SetLevleGrade(difficulty, scene, level, grade);

    if (level > 0) {
        // The unlock number moves to one past the level just won and never backwards. Winning
        // number 7 with 7 unlocked raises it to 8; winning it again compares 8 < 8 and changes
        // nothing, so the event is not sent a second time either.
        const Value num = game.module<GameEntry>().GetLevelNum(scene, level);
        const Value unlocked = g.GetUnlockNum();
        if (!num.isNumber() || !unlocked.isNumber()) {
            game.Print("level result: scene " + FormatNumber(scene) + " level " + FormatNumber(level) +
                  " has no place in the story order");
        } else if (unlocked.asNumber() < num.asNumber() + 1) {
            g.SetUnlockNum(num.asNumber() + 1);
            host.global().EventNoticeEx("win_fist", FormatNumber(m_difficulty) + "_" + FormatNumber(scene - 1) + "_" +
                                                        FormatNumber(level));
        }
    }

    // The three chests share one random source, so the order of these calls, and of the draws
    // inside them, decides which numbers each chest gets.
    g.g_chest[0] = getFreeReward(grade);
    // Chests 2 and 3 take an argument they do not read; its draw still comes first.
    Global& hg = host.global();
    g.g_chest[1] = getReward(std::ceil(hg.RandUniform() * 3));
    g.g_chest[2] = getReward(std::ceil(hg.RandUniform() * 3));
}

// Starts from an amount of coins and lets later rules overwrite it: first a prize from the reward
// table, then at most one of the special cases at the end.
ChestPrize WaveMgr::getFreeReward(double grade) const {
    Game& game = *game_;
    auto& g = game.global();
    Global& hg = game.host().global();
    const double scene = g.g_curScene, level = g.g_curLevel;
    // Scene 0 is priced like scene 5 and level 0 like level 4, since the formula below would
    // otherwise go negative or lose its level part.
    const double S = scene == 0 ? 5 : scene;
    const double L = level == 0 ? 4 : level;

    // Scene 3, level 2 gives 2800 / 6, floored to 466. The offset moves the total by up to about
    // half of that, so grade 6 pays 2796 give or take 233 coins.
    const double base = std::floor((400 + 1000 * (S - 1) + 100 * (S - 1) * L) / 6);
    const double offset = std::floor(base * (0.5 - hg.RandUniform()));
    const double amount = base * grade + offset;
    // Every started thousand counts as one step: 2796 coins select reward row 3. The same number
    // serves as the diamond count for a new record.
    const double rewardGrade = std::ceil(amount / 1000);
    ChestPrize record{amount, "coin", "coin"};

    // This one draw is used twice: below 0.8 it opens the reward table, and in scene 0, level 1 it
    // also decides between egg and coins.
    const double r = hg.RandUniform();
    if (r < 0.8) {
        if (auto prize = GlobalRewards::DrawPrize(g.g_reward, rewardGrade, hg)) record = *prize;
        else game.Print("free chest: no reward row " + FormatNumber(rewardGrade) + "; the coins stay");
    }

    const double difficulty = Difficulty(game);
    // Both branches overwrite the record, so in this level nothing drawn from the table survives.
    // Half the time it is an egg, with a 70 to 30 split between two kinds on difficulties 1 and 2.
    if (scene == 0 && level == 1) {
        if (r < 0.5) {
            std::string egg = "egg_lv1";
            if (difficulty == 1) egg = hg.RandUniform() < 0.7 ? "egg_lv1" : "egg_lv2";
            else if (difficulty == 2) egg = hg.RandUniform() < 0.7 ? "egg_lv2" : "egg_lv3";
            record = {1, egg, "egg"};
        } else {
            record = {difficulty == 2 ? 50000.0 : difficulty == 1 ? 20000.0 : 10000.0, "coin", "coin"};
        }
    } else if (m_bFistRun) {
        // While m_bFistRun is set the diamond chance below is not tried, even in levels where this
        // branch changes nothing.
        if (scene == 2 && level == 1) record = {1, "bullet1", "drug"};
    } else if (m_bNewRecord) {
        if (hg.RandUniform() < 0.3) record = {rewardGrade, "diamond", "diamond"};
    }
    return record;
}

// A single draw picks the kind of prize through bands tested from low to high, so the order of the
// tests is part of the odds.
ChestPrize WaveMgr::getReward(double) const {
    Game& game = *game_;
    auto& g = game.global();
    Global& hg = game.host().global();
    const double difficulty = Difficulty(game);
    const double r = hg.RandUniform();

    // This band is cut out of the coin band below and widens with the scene: in scene 5 a draw
    // under 0.1 qualifies, in scene 0 none does. If any other condition fails, the draw simply
    // goes on to the next tests.
    if (r < 0.02 * g.g_curScene && !game.module<ui::uiglobal>().IsExistHolyStaffInStore() && g.g_curLevel <= 0 &&
        g.g_bChl && g.g_unlockNum >= 12 && g.g_chlSum >= 3 && difficulty > 0)
        return {1, "fire_sacred", "wand"};
    if (r < 0.43) return {900 + 200 * hg.RandUniform(), "coin", "coin"};
    if (r >= 0.43 && r <= 0.53 && g.g_bRewardPet1) {
        // The thresholds divide the band from 0.43 to 0.53. On difficulty 0 the three eggs get
        // about 70, 20 and 10 percent of it, on difficulty 2 about 33, 27 and 40.
        double first = 0.5, second = 0.52;
        if (difficulty == 1) first = 0.48, second = 0.515;
        else if (difficulty == 2) first = 0.463, second = 0.49;
        return {1, r < first ? "egg_lv1" : r < second ? "egg_lv2" : "egg_lv3", "egg"};
    }
    // With pet eggs enabled, draws up to 0.53 have already returned, so tier 3 comes up only while
    // g_bRewardPet1 is off.
    const double tier = r < 0.5 ? 3 : r < 0.7 ? 4 : r < 0.9 ? 5 : 6;
    if (auto prize = GlobalRewards::DrawPrize(g.g_rewardBet, tier, hg)) return *prize;
    // The tiers drawn from are never empty; a damaged table still leaves a chest of coins.
    game.Print("chest: no reward row " + FormatNumber(tier) + " of the bet table; coins instead");
    return {900, "coin", "coin"};
}

// Story wins rebuild their progress from the stored grades and lock tables, while mode 1 wins add
// one map flag at a time. Either way the difficulty selects the achievement, as an offset from a
// base id.
void WaveMgr::GetPassLevelAchieve() {
    Game& game = *game_;
    auto& g = game.global();
    auto& ui = game.module<ui::uiglobal>();
    const double d = Difficulty(game);
    // The difficulty indexes arrays of three below, so anything but 0, 1 or 2 has to stop here.
    if (!IsWhole(d, 0, 2)) {
        game.Print("pass-level achievements: no difficulty " + FormatNumber(d));
        return;
    }
    const int di = static_cast<int>(d);
    auto grant = [&](int id) {
        ui.ShowPopWnd(id);
        g.g_achvInfo[id] = true;
    };

    if (ui.g_uiCurGameModle == 0) {
        const auto& entry = game.module<GameEntry>();
        const double scenes = StorySceneCount();
        if (g.g_curScene == scenes && g.g_curLevel == entry.LevelNum(scenes)) grant(ACHV_STORY + di);

        double levelcount = 0;
        // The count is rebuilt from the host's grades on each call, so replaying a level cannot
        // count it twice.
        g.g_FullGradeNum = 0;
        for (double s = 1; s <= scenes; ++s)
            for (double l = 1; l <= entry.LevelNum(s); ++l) {
                levelcount += 1;
                if (game.host().items().GetLevleGrade(d, s, l) >= 6) g.g_FullGradeNum += 1;
            }
        levelcount = std::min(levelcount, 15.0);

        const LockTable* tables[] = {&g.g_lockInfo, &g.g_lockInfo2, &g.g_lockInfo3};
        double* campaign[] = {&g.PROG_COMPAIGN, &g.PROG_COMPAIGN_DIF2, &g.PROG_COMPAIGN_DIF3};
        for (int t = 0; t < 3; ++t) {
            // A false entry is an open level. The rows hold 2 + 3 + 3 + 3 + 3 = 14 locks and the
            // count starts at 1, so a fully open table gives 15, or 15 / 15 = 1 with the capped
            // level count.
            double open = 1;
            for (int row = 1; row <= 5; ++row)
                for (int l = 1; l <= (row == 1 ? 2 : 3); ++l)
                    if (!(*tables[t])[static_cast<size_t>(row)][static_cast<size_t>(l)]) open += 1;
            *campaign[t] = open / levelcount;
        }

        if (g.g_FullGradeNum == levelcount) {
            grant(ACHV_FULLSTART + di);
            // Above 1 on purpose: the progress query caps it.
            double* perfect[] = {&g.PROG_PERFECT, &g.PROG_PERFECT_DIF2, &g.PROG_PERFECT_DIF3};
            *perfect[di] = (g.g_FullGradeNum + 1) / levelcount;
        }
        return;
    }
    if (ui.g_uiCurGameModle != 1) {
        game.Print("pass-level achievements: no front-end mode " + FormatNumber(ui.g_uiCurGameModle));
        return;
    }

    // Counted before the checks below, so repeat wins count too; getReward asks for at least 3.
    g.g_chlSum += 1;
    MapFlags* flags = nullptr;
    int achievement = 0;
    if (g.GetGameMode() == GM_CHALLENGE) {
        MapFlags* byDifficulty[] = {&g.g_bChlWin, &g.g_bChlWin_dif2, &g.g_bChlWin_dif3};
        flags = byDifficulty[di];
        achievement = ACHV_CHALLENGE + di;
    } else if (g.GetGameMode() == GM_ESCAPE) {
        MapFlags* byDifficulty[] = {&g.g_bChlWin_Escap_dif1, &g.g_bChlWin_Escap_dif2, &g.g_bChlWin_Escap_dif3};
        flags = byDifficulty[di];
        achievement = ACHV_ESCAPE_1 + di;
    }
    // In any other game mode flags stays null, and testing it first keeps the lookup from running
    // with id 0.
    if (!flags || g.achieved(achievement)) return;
    // Scenes 2 to 6 own flags 1 to 5. Entry 0 belongs to no map, which is why the test for a full
    // set starts at the second element.
    const double map = g.g_curScene - 1;
    if (!IsWhole(map, 1, 5)) {
        game.Print("pass-level achievements: scene " + FormatNumber(g.g_curScene) + " has no win flag");
        return;
    }
    (*flags)[static_cast<size_t>(map)] = true;
    if (std::all_of(flags->begin() + 1, flags->end(), [](bool b) { return b; })) grant(achievement);
}

}  // namespace ck
