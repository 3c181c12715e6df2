// Global game state: buff ids, score and achievement constants, per-level
// statistics, achievement flags and progress, the mailbox and tutorial steps.
#pragma once

#include <string>

#include "../core/module.h"

namespace ck {

// Buff ids as the host reports them with AddBuff.
inline constexpr int BT_NONE = -1;
inline constexpr int BT_BURNING = 0;
inline constexpr int BT_COLD = 1;
inline constexpr int BT_FROZEN = 2;
inline constexpr int BT_STUN = 3;
inline constexpr int BT_POISON = 4;
inline constexpr int BT_HEAL = 5;
inline constexpr int BUFF_MAX = 6;

inline constexpr double RP_COMBO = 0.005;

inline constexpr double COMBO_LV1 = 100, COMBO_LV2 = 1000, COMBO_LV3 = 10000;
inline constexpr double GOLD_LV1 = 100000, GOLD_LV2 = 1000000, GOLD_LV3 = 10000000;
inline constexpr double CRYSTAL_LV1 = 100, CRYSTAL_LV2 = 6000, CRYSTAL_LV3 = 10000;

inline constexpr int ACHV_COMBO_LV1 = 1, ACHV_COMBO_LV2 = 2, ACHV_COMBO_LV3 = 3;
inline constexpr int ACHV_GOLD_LV1 = 7, ACHV_GOLD_LV2 = 8, ACHV_GOLD_LV3 = 9;
inline constexpr int ACHV_CRYSTAL_LV1 = 10, ACHV_CRYSTAL_LV2 = 11, ACHV_CRYSTAL_LV3 = 12;
inline constexpr int ACHV_LV_1 = 34, ACHV_LV_2 = 35, ACHV_LV_3 = 36, ACHV_LV_4 = 37;
inline constexpr int ACHV_PASSLEVEL = 50;

namespace scripts {

class global : public Module {
public:
    explicit global(Game& game);

    // The player's death loses the level (otherwise the player recovers by itself).
    bool BOOL_PLAYER_DEATH_LOSE = true;
    bool IsDeathLose() const { return BOOL_PLAYER_DEATH_LOSE; }

    // Game flow
    double g_curScene = 1, g_curLevel = 1;
    bool g_bBlackScreen = false;

    // Free-diamond bar: its diamond was taken (so it fills again); it is full.
    bool g_bCrystalTaken = true;
    bool g_bCrystalBarMax = false;

    // Money and score
    double g_gold = 0, g_diamond = 0;
    double g_goldTotal = 0, g_diamondTotal = 0;
    double g_radirezaScore = 0, g_curLevelScore = 0;
    void AddScore(double score) {
        g_radirezaScore += score;
        g_curLevelScore += score;
    }

    // Level statistics and records
    double g_unlockNum = 1;
    double g_deathCount = 0;
    double g_lowestHPRate = 1;
    double g_topCombo = 0;
    double GetDeathCount() const { return g_deathCount; }

    // Achievement flags by id (1 to 40, and 50) and progress values
    bool g_achvInfo[ACHV_PASSLEVEL + 1] = {};
    double PROG_COMBO_LV1 = 0, PROG_COMBO_LV2 = 0, PROG_COMBO_LV3 = 0;
    double PROG_GOLD_LV1 = 0, PROG_GOLD_LV2 = 0, PROG_GOLD_LV3 = 0;
    double PROG_CRYSTAL_LV1 = 0, PROG_CRYSTAL_LV2 = 0, PROG_CRYSTAL_LV3 = 0;

    // Tutorial steps
    double g_drugTeachNum = 0;
    double GetDrugTeachNum() const { return g_drugTeachNum; }
    void SetDrugTeachNum(double n) { g_drugTeachNum = n; }

    // The global mailbox: one slot and a second value; reading does not clear.
    Value g_msg, g_lastMsg;
    void SendGlobalMsg(const Value& s1, const Value& s2 = {}) {
        g_msg = s1;
        if (!s2.isNil()) g_lastMsg = s2;
    }
    Value GetGlobalMsg() const { return g_msg; }
    void ResetGlobalMsg() {
        g_msg = {};
        g_lastMsg = {};
    }
};

}  // namespace scripts
}  // namespace ck
