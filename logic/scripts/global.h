// The core state shared by every module: game modes, ids and constants, the
// achievement state, the mailbox, the flags and counters of the game flow,
// money, towers and tutorials, the level unlocks and the lifetime records.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "logic/core/module.h"
#include "logic/scripts/playerexp.h"

// The prize tables of the reward chests after a won level, the chests' contents
// and the recommended bundle (scripts/global_rewards.cpp).
namespace ck {
class Global;
class UserItemMgr;
}

namespace ck::scripts {

// One weighted outcome: a consumable key (or "diamond"), its weight and its count.
struct PrizeRow {
    std::string key;
    double weight = 0;
    double count = 0;
};
using PrizeTable = std::vector<PrizeRow>;  // one weighted pick

// What a chest holds: pieces or coins, the item key, and "drug", "coin", "diamond", "egg" or "wand".
struct ChestPrize {
    double amount = 0;
    std::string key;
    std::string category;
    friend bool operator==(const ChestPrize&, const ChestPrize&) = default;
};

struct RecommendLine {
    double count = 0;
    std::string key;
};

struct GlobalRewards {
    GlobalRewards();

    std::vector<PrizeTable> g_reward;     // entry e at index e - 1; 11 entries
    std::vector<PrizeTable> g_rewardBet;  // 10 entries; 8 to 10 are empty
    std::array<ChestPrize, 3> g_chest;
    double g_chestCnt = 3;
    std::array<RecommendLine, 3> g_recommend;
    double g_recommendCnt = 3;
    double g_DisPrice = 28;

    // The prize of entry `entry` (1-based) of a table for a draw u in [0, 1); nothing
    // for a missing or empty entry.
    static std::optional<ChestPrize> PickPrize(const std::vector<PrizeTable>& table, double entry, double u);
    static std::optional<ChestPrize> PickPrize(const PrizeTable& rows, double u);
    // The same with a fresh draw from the host's uniform source.
    static std::optional<ChestPrize> DrawPrize(const std::vector<PrizeTable>& table, double entry, Global& global);
};

}  // namespace ck::scripts

namespace ck {

// Game modes
inline constexpr int GM_MENU = 0;
inline constexpr int GM_BOSS = 1;
inline constexpr int GM_STORY = 2;
inline constexpr int GM_ESCAPE = 3;
inline constexpr int GM_CHALLENGE = 4;

// Buff ids as the host reports them with AddBuff
inline constexpr int BT_NONE = -1;
inline constexpr int BT_BURNING = 0;
inline constexpr int BT_COLD = 1;
inline constexpr int BT_FROZEN = 2;
inline constexpr int BT_STUN = 3;
inline constexpr int BT_POISON = 4;
inline constexpr int BT_HEAL = 5;
inline constexpr int BUFF_MAX = 6;

// Grading and score
inline constexpr double BADDEATH = 3;
inline constexpr double REWARD_DEATH = 20;
inline constexpr double REWARD_CRYSTAL = 60;
inline constexpr double REWARD_COINPICK = 20;
inline constexpr bool BOOL_PLAYER_DEATH_LOSE = true;
inline constexpr double RP_KILL = 1;
inline constexpr double RP_DT = 1;
inline constexpr double RP_COMBO = 0.005;
inline constexpr std::array<double, 7> RP_LEVEL = {100, 10, 20, 30, 40, 50, 60};
inline constexpr double GOODHPRATE = 0.8;
inline constexpr double GRADE2 = 10;
inline constexpr double GRADE3 = 40;
inline constexpr double GRADE4 = 60;
inline constexpr double GRADE5 = 80;
inline constexpr double DIFFICULTY_MULTY_ATK2 = 8;
inline constexpr double DIFFICULTY_MULTY_ATK3 = 15;
inline constexpr double TestGrade = 100;

// Achievement thresholds
inline constexpr double COMBO_LV1 = 100, COMBO_LV2 = 1000, COMBO_LV3 = 10000;
inline constexpr double GOLD_LV1 = 100000, GOLD_LV2 = 1000000, GOLD_LV3 = 10000000;
inline constexpr double CRYSTAL_LV1 = 100, CRYSTAL_LV2 = 6000, CRYSTAL_LV3 = 10000;
inline constexpr double KILL_LV1 = 200, KILL_LV2 = 5000, KILL_LV3 = 50000;
inline constexpr double DT_LV1 = 100, DT_LV2 = 1000, DT_LV3 = 10000;
inline constexpr double TRAP_USE = 1000;
inline constexpr double PET_COLLECT = 16;

// Achievement ids: the index of the flag in g_achvInfo
inline constexpr int ACHV_COMBO_LV1 = 1, ACHV_COMBO_LV2 = 2, ACHV_COMBO_LV3 = 3;
inline constexpr int ACHV_KILL_LV1 = 4, ACHV_KILL_LV2 = 5, ACHV_KILL_LV3 = 6;
inline constexpr int ACHV_GOLD_LV1 = 7, ACHV_GOLD_LV2 = 8, ACHV_GOLD_LV3 = 9;
inline constexpr int ACHV_CRYSTAL_LV1 = 10, ACHV_CRYSTAL_LV2 = 11, ACHV_CRYSTAL_LV3 = 12;
inline constexpr int ACHV_STAFF_LV1 = 13, ACHV_STAFF_LV2 = 14, ACHV_STAFF_LV3 = 15;
inline constexpr int ACHV_DT_LV1 = 16, ACHV_DT_LV2 = 17, ACHV_DT_LV3 = 18;
inline constexpr int ACHV_STORY = 19, ACHV_STORY_DIF1 = 20, ACHV_STORY_DIF2 = 21;
inline constexpr int ACHV_PERFECT_1 = 22, ACHV_FULLSTART = 22, ACHV_PERFECT_2 = 23, ACHV_PERFECT_3 = 24;
inline constexpr int ACHV_CHALLEGE_1 = 25, ACHV_CHALLENGE = 25, ACHV_CHALLEGE_2 = 26, ACHV_CHALLEGE_3 = 27;
inline constexpr int ACHV_ESCAPE_1 = 28, ACHV_ESCAPE_2 = 29, ACHV_ESCAPE_3 = 30;
inline constexpr int ACHV_TRAP = 31;
inline constexpr int ACHV_PET = 32;
inline constexpr int ACHV_BOSS_WY = 33;
inline constexpr int ACHV_LV_1 = 34, ACHV_LV_2 = 35, ACHV_LV_3 = 36, ACHV_LV_4 = 37;
inline constexpr int ACHV_PASSLEVEL = 50;
// Flags exist for ids 1..40; the entry of ACHV_PASSLEVEL starts absent.
inline constexpr int ACHV_FLAG_COUNT = 40;

// A per-difficulty unlock table: map rows 1..5, levels 0..3; true = locked.
// Row 0 is unused.
using LockTable = std::array<std::array<bool, 4>, 6>;
// One win flag per map row 1..5 (flag n stands for scene n + 1); entry 0 unused.
using MapFlags = std::array<bool, 6>;

namespace scripts {

// The prize tables, the chests and the bundle (GlobalRewards) are fields of this module too.
class global : public Module, public GlobalRewards {
public:
    explicit global(Game& game);

    // --- Game modes ---
    void SetGameMode(double n);
    double GetGameMode() const { return g_gameMode; }
    void ResetGameMode();

    bool IsDeathLose() const { return BOOL_PLAYER_DEATH_LOSE; }
    // Stored progress by id, at most 1; nothing for an id it does not know.
    Value GetAchievProgress(const std::string& id) const;
    bool achieved(int id) const;  // g_achvInfo[id], false when absent

    bool IfOneTimeFree() const { return g_bOneTimeFree; }
    void SetOneTimeFree(bool b) { g_bOneTimeFree = b; }
    bool IsGivePet() const { return g_bGivePet; }
    void SetCurLevel(ScriptTable* level) { g_curLevelEntity = level; }
    ScriptTable* GetCurLevel() const { return g_curLevelEntity; }
    double GetResetTalentTimes();
    void SetResetTalentTimes(double times) { g_resetTimes = times; }
    bool IsBuyPickGoldItem() const;

    // --- Mailbox ---
    void SendGlobalMsg(const Value& s1, const Value& s2 = {});
    std::pair<Value, Value> GetGlobalMsg() const { return {g_msg, g_lastMsg}; }
    // Asked by frame handlers every frame: read in place, without copying the mailbox.
    bool GlobalMsgIs(std::string_view msg) const { return g_msg.isString() && g_msg.asString() == msg; }
    void ResetGlobalMsg();

    void TakeFreeCrystal() { g_bCrystalTaken = true; }
    // These read the other way round: true when the market tab may be used.
    bool IsPetTagLocked() const;
    bool IsDtTagLocked() const;
    bool IsWeaponTagLocked() const;
    bool IsPetTeached() const { return IsPetTagLocked(); }
    bool IsDrugTeached();
    bool IsTrapTeached();
    double GetDrugTeachNum() const { return g_drugTeachNum; }
    void SetDrugTeachNum(double n) { g_drugTeachNum = n; }
    void SetCurSummonPet(const std::string& name);
    void ResetSummonPet() { g_CurSummonPetName = "none"; }
    void AddScore(double score);

    // --- Currency and score accessors (the host's item manager calls them by name) ---
    double GetGold() const { return g_gold; }
    double GetDiamond() const { return g_diamond; }
    void ChangeGold(const Value& gold);
    void ChangeDiamond(const Value& diamond);
    double GetScore() const { return g_radirezaScore; }
    double GetLevelGrade(double difficulty, double scenceId, double levelId) const;
    void GiveDiamondForCleanVersion();
    // The one way to set an amount: the shadow always follows.
    void setGold(double amount);
    void setDiamond(double amount);
    // The per-frame check: an amount above what its shadow allows is cut back.
    void CheckMoney();

    // --- Level unlocks and records ---
    Value GetUnlockNum(const Value& dif = {}) const;
    void SetUnlockNum(double n, const Value& dif = {});
    bool GetUnlockInfo(double sceneNum, double levelNum, const Value& dif = {});
    void SetUnlockInfo(double sceneNum, double levelNum, bool b);
    bool IsChallengeUnlock(double sceneId);
    double GetDeathCount() const { return g_deathCount; }
    // Opens the first n story levels of a table in story order; never locks.
    void UnlockWalk(LockTable& table, double n, bool trace) const;
    // The table and count of a difficulty, or null for another difficulty.
    LockTable* lockTable(double dif);
    double* unlockCount(double dif);
    const double* unlockCount(double dif) const;

    static const MethodTable& Methods();
    const MethodTable& methods() const override { return Methods(); }

    // A staff of tier `grade` was given: its collection counter (tiers 2 to 4) rises and
    // stops at 4, its progress follows; other tiers count nothing.
    void CountStaffGain(double grade);

    // Achievement counters and stored progress values
    double STAFF_LV1 = 0, STAFF_LV2 = 0, STAFF_LV3 = 0;
    double PROG_COMBO_LV1 = 0, PROG_COMBO_LV2 = 0, PROG_COMBO_LV3 = 0;
    double PROG_GOLD_LV1 = 0, PROG_GOLD_LV2 = 0, PROG_GOLD_LV3 = 0;
    double PROG_CRYSTAL_LV1 = 0, PROG_CRYSTAL_LV2 = 0, PROG_CRYSTAL_LV3 = 0;
    double PROG_KILL_LV1 = 0, PROG_KILL_LV2 = 0, PROG_KILL_LV3 = 0;
    double PROG_DT_LV1 = 0, PROG_DT_LV2 = 0, PROG_DT_LV3 = 0;
    double PROG_STAFF_LV1 = 0, PROG_STAFF_LV2 = 0, PROG_STAFF_LV3 = 0;
    double PROG_COMPAIGN = 0, PROG_COMPAIGN_DIF2 = 0, PROG_COMPAIGN_DIF3 = 0;
    double PROG_PERFECT = 0, PROG_PERFECT_DIF2 = 0, PROG_PERFECT_DIF3 = 0;
    double PROG_CHALLENGE = 0;
    double PET_GRADE_TAL = 0;
    bool g_achvInfo[ACHV_PASSLEVEL + 1] = {};  // by achievement id; all false at start

    // Game flow
    double g_gameMode = GM_MENU;
    double g_curScene = 1, g_curLevel = 1;
    bool g_bLoading = false;
    ScriptTable* g_curLevelEntity = nullptr;
    bool g_bShowPrompt = false;
    bool g_bBlackScreen = false;
    bool g_bMovieScreen = false;
    bool g_bFirstClickStartBtn = true;
    bool g_bFistRun = true;
    bool g_bOnVersionUpdate = false;
    bool g_bChl = false;
    bool g_bPorting = false;
    bool msg_SkipCount = false;
    double g_curElement = 1;  // 1 fire, 2 ice, 3 thunder
    bool g_bInventoryOpened = false;
    bool g_bAutoAtk = true;
    bool g_bTraceCamera = true, g_bStartGame = false;

    // Money and score (the amounts themselves are private, behind their setters)
    double g_goldTotal = 0, g_diamondTotal = 0;
    double g_radirezaScore = 0, g_curLevelScore = 0;

    // Towers
    double g_curDtActivedSum = 0;
    double g_dtPoint = 0;
    double g_dtCurLevel = 2;
    double g_dtUnlockLv = 0;
    double g_dt_fire_level = 0, g_dt_ice_level = 0, g_dt_lightning_level = 0;
    double g_dtEnergy = 50;

    bool g_bOneTimeFree = false;

    // Free-diamond bar
    bool g_bCrystalTaken = true;
    bool g_bCrystalBarMax = false;
    double g_freeCrystalTaken = 0;

    // Counters and names kept for other subsystems
    double g_resetTimes = 1;
    double g_UpgradeStaffTimes = 0;
    double g_OpenEggTimes = 0;
    std::string g_CurSummonPetName = "none";
    bool g_bGivePet = false;

    // Tutorials
    double g_numIsTeachEnchant = 0, g_tempNumIsTeachEnchant = 0;
    double g_numIsTeachFeed = 0, g_tempNumIsTeachFeed = 0;
    double g_numIsTeachDt = 0, g_tempNumIsTeachDt = 0;
    bool g_bDrugTeach = false, g_bDrugTeachTemp = false;
    double g_drugTeachNum = 0, g_drugTeachNumTemp = -1;
    bool g_bTrapTeach = false, g_bTrapTeachTemp = false;
    bool g_bTraModeTeached = false;
    bool g_bIceUnlocked = false, g_bLightningUnlocked = false;
    bool g_bRewardWand1 = false, g_bRewardWand2 = false, g_bRewardPet1 = false;
    bool g_bSandglassPrompt = false;
    bool g_bInventoryPrompt = false;
    double g_bAddingCryPrompt = 0;  // a number, 0 or 1
    bool g_bFetchWand = false;
    bool g_bMovePrompt = false, g_bChallengeOpened = false;
    bool g_bAttackPrompt = false, g_bDtPrompt = false, g_bDtPrompt_lv2 = false, g_bPetTeach = false;
    double g_playerLv = 1, g_crystalLv = 1;

    // Developer quick start: map row 1 is scene 2
    double g_testScene = 1, g_testLevel = 3;
    std::optional<LockTable> g_testLockInfo;

    // Mailbox: one slot and a second value
    Value g_msg;
    Value g_lastMsg;

    // Unlocks per difficulty
    LockTable g_lockInfo{}, g_lockInfo2{}, g_lockInfo3{};
    double g_unlockNum = 1, g_unlockNum2 = 1, g_unlockNum3 = 1;
    // Challenge wins: g_bChlWin[n] is g_bChl<n>Win, and so on for each set.
    MapFlags g_bChlWin{}, g_bChlWin_dif2{}, g_bChlWin_dif3{};
    MapFlags g_bChlWin_Escap_dif1{}, g_bChlWin_Escap_dif2{}, g_bChlWin_Escap_dif3{};
    double g_chlSum = 0;

    // Per-level statistics
    double g_levelGold = 500;
    double g_levelGoldDrop = 0;
    double g_deathCount = 0;
    double g_lowestHPRate = 1;
    double g_rewardDeathCount = 0, g_rewardCryProt = 0, g_rewardCoinPick = 0;
    double g_levelTime = 500, g_rewardTime = 0, g_rewardCombo = 0;
    Value g_levelGrade;  // read by nothing; a grid of zeros until the first reset

    // Lifetime records
    double g_totalKill = 0;
    double g_topCombo = 0;
    double g_towerMaxNum = 0;
    double g_TrapUseCount = 0;
    double g_FullGradeNum = 0;
    double g_cryMaxNum = 0, g_goldMaxNum = 0;
    bool g_bIsLastLevelWin = false;
    double g_ChanWinCount = 0;
    double g_pet_fireGrade = 0, g_pet_iceGrade = 0, g_pet_thunGrade = 0, g_pet_holyGrade = 0;
    double g_levelSum = 12;
    const playerexp::Curve* g_playerMaxHP = nullptr;
    const playerexp::Curve* g_crystalMaxHP = nullptr;

    // Rating and sharing
    bool g_bIsFirstMark = false;
    double g_SharePhotoTimes = 0;

    // Tests reach the raw amounts through this, to stand in for outside tampering.
    struct Tamper;

private:
    double currentDifficulty() const;
    static bool asAmount(const Value& v, double& out);
    void changeAmount(const Value& value, const char* name, double current, double& total,
                      void (global::*set)(double));

    double g_gold = 0, g_diamond = 0;
    // IsBuyPickGoldItem's answer, and the bag and its change count it was read at.
    mutable const UserItemMgr* m_greedyBag = nullptr;
    mutable double m_greedySeen = 0;
    mutable bool m_greedy = false;
    // Shadows hold the negated amount: exact for every double, so the check never
    // cuts an amount that was set through the setters.
    double g_goldSecu = 0, g_crystalSecu = 0;
};

}  // namespace scripts
}  // namespace ck
