/*
 * Holds the rules around the state that the modules share. Money passes from ChangeGold or
 * ChangeDiamond through changeAmount to a setter, which writes the amount and its negated shadow
 * together; CheckMoney later compares the two. Unlocks are kept per difficulty as a count and a
 * lock table, and SetUnlockNum updates both. The remaining methods cover the game mode,
 * achievement progress, the mailbox and the tutorial flags.
 */
#include "logic/scripts/global.h"

#include <algorithm>
#include <cmath>

#include "logic/GameEntry.h"
#include "logic/core/game.h"
#include "logic/ui/channel.h"

namespace ck::scripts {

namespace {

// Everything locked except the first level of row 1, which agrees with the unlock counts starting
// at 1.
LockTable FreshLocks() {
    LockTable t{};
    for (auto& row : t) row.fill(true);
    t[1][1] = false;
    return t;
}

// The zero grid the module leaves in g_levelGrade: four rows, each with one more zero at index 0.
Value LevelGradeGrid() {
    auto grid = std::make_shared<Table>();
    for (int r = 0; r < 4; ++r) {
        auto row = std::make_shared<Table>(std::initializer_list<Value>{0, 0, 0});
        row->set(0, Value(0));
        grid->set(r, Value(row));
    }
    return Value(grid);
}

}  // namespace

global::global(Game& game) : Module(game) {
    g_lockInfo = g_lockInfo2 = g_lockInfo3 = FreshLocks();
    LockTable test{};
    for (auto& row : test) row.fill(true);
    // Opens levels 1 to 3 of row 1 and only level 1 of row 2; index 0 stays locked in both.
    test[1] = {true, false, false, false};
    test[2] = {true, false, true, true};
    g_testLockInfo = test;
    g_levelGrade = LevelGradeGrid();
    // These point into the playerexp module, so changes to its curves show here, and that module
    // must live as long as the pointers are used.
    g_playerMaxHP = &game.module<scripts::playerexp>().playerMaxHP;
    g_crystalMaxHP = &game.module<scripts::playerexp>().crystalMaxHP;
}

// ---- Game modes ----

void global::SetGameMode(double n) {
    g_gameMode = n;
    Print("game mode:" + FormatNumber(n));
}

// The scene is tested before the level, so scene 1 gives GM_MENU even with g_curLevel at 1. In
// scene 2, level 3 gives GM_STORY, 0 GM_CHALLENGE and -1 GM_ESCAPE; a level that fits no branch
// leaves the mode as it was.
void global::ResetGameMode() {
    if (g_curScene == 0) g_gameMode = GM_BOSS;
    else if (g_curScene == 1) g_gameMode = GM_MENU;
    else if (g_curLevel > 0) g_gameMode = GM_STORY;
    else if (g_curLevel == -1) g_gameMode = GM_ESCAPE;
    else if (g_curLevel == 0) g_gameMode = GM_CHALLENGE;
}

// The range test must come first, because it guards the array index.
bool global::achieved(int id) const { return id >= 0 && id <= ACHV_PASSLEVEL && g_achvInfo[id]; }

Value global::GetAchievProgress(const std::string& id) const {
    // Pointers to members, not to values, so the one static map reads the current fields of
    // whichever object is asked.
    static const std::map<std::string, double global::*, std::less<>> stored = {
        {"combo1", &global::PROG_COMBO_LV1},     {"combo2", &global::PROG_COMBO_LV2},
        {"combo3", &global::PROG_COMBO_LV3},     {"gold1", &global::PROG_GOLD_LV1},
        {"gold2", &global::PROG_GOLD_LV2},       {"gold3", &global::PROG_GOLD_LV3},
        {"crystal1", &global::PROG_CRYSTAL_LV1}, {"crystal2", &global::PROG_CRYSTAL_LV2},
        {"crystal3", &global::PROG_CRYSTAL_LV3}, {"kill1", &global::PROG_KILL_LV1},
        {"kill2", &global::PROG_KILL_LV2},       {"kill3", &global::PROG_KILL_LV3},
        {"dt1", &global::PROG_DT_LV1},           {"dt2", &global::PROG_DT_LV2},
        {"dt3", &global::PROG_DT_LV3},           {"staff1", &global::PROG_STAFF_LV1},
        {"staff2", &global::PROG_STAFF_LV2},     {"staff3", &global::PROG_STAFF_LV3},
        {"campaign1", &global::PROG_COMPAIGN},   {"challenge1", &global::PROG_CHALLENGE},
        {"perfect1", &global::PROG_PERFECT},
    };
    auto it = stored.find(id);
    if (it == stored.end()) return {};
    // Staff counters reach 4/3 and the full-grade progress (n+1)/n: a fraction is never above 1.
    return std::min(this->*(it->second), 1.0);
}

// A stored 0 is turned into 1 and written back, so the getter can't be const.
double global::GetResetTalentTimes() {
    if (g_resetTimes == 0) g_resetTimes = 1;
    return g_resetTimes;
}

// Asked every frame for what lies near the player: the bag is read again only once it has changed.
bool global::IsBuyPickGoldItem() const {
    UserItemMgr& bag = host().items();
    const double changes = bag.GetChangeCount();
    // The address is compared as well as the count, since another bag could show the same count.
    // The null start value forces a read on the first call.
    if (&bag != m_greedyBag || changes != m_greedySeen) {
        m_greedy = bag.GetItemNum("drug", "item_greedy") > 0;
        m_greedyBag = &bag;
        m_greedySeen = changes;
    }
    return m_greedy;
}

// ---- Mailbox ----

void global::SendGlobalMsg(const Value& s1, const Value& s2) {
    // The first slot is replaced by every message, the second only by a value that isn't nil.
    // After sending ("a", 5) and then ("b"), the mailbox holds "b" and 5.
    g_msg = s1;
    if (!s2.isNil()) g_lastMsg = s2;
}

void global::ResetGlobalMsg() {
    g_msg = {};
    g_lastMsg = {};
}

// ---- Tutorials and tab locks ----

namespace {
// A running value of 1 wins whatever the count is; otherwise any count but 0 gives true.
bool TagUsable(double running, double count) {
    if (running == 1) return true;
    if (count == 0) return false;
    return true;
}
}  // namespace

bool global::IsPetTagLocked() const { return TagUsable(g_tempNumIsTeachFeed, g_numIsTeachFeed); }
bool global::IsDtTagLocked() const { return TagUsable(g_tempNumIsTeachDt, g_numIsTeachDt); }
bool global::IsWeaponTagLocked() const { return TagUsable(g_tempNumIsTeachEnchant, g_numIsTeachEnchant); }

// Once g_unlockNum has been seen above 6, the lasting flag is set and stays set even if the count
// drops. Until then the temporary flag can answer.
bool global::IsDrugTeached() {
    if (g_unlockNum > 6) g_bDrugTeach = true;
    return g_bDrugTeach ? true : g_bDrugTeachTemp;
}

bool global::IsTrapTeached() {
    if (g_unlockNum > 6) g_bTrapTeach = true;
    return g_bTrapTeach ? true : g_bTrapTeachTemp;
}

void global::SetCurSummonPet(const std::string& name) {
    g_CurSummonPetName = name;
    Print("the set cur Summon pet name is " + name);
}

void global::CountStaffGain(double grade) {
    const std::pair<double*, double*> tiers[] = {
        {&STAFF_LV1, &PROG_STAFF_LV1},
        {&STAFF_LV2, &PROG_STAFF_LV2},
        {&STAFF_LV3, &PROG_STAFF_LV3},
    };
    // Tier 2 maps to index 0 and tier 4 to index 2, hence the subtraction below.
    const auto tier = WholeIn(grade, 2, 4);
    if (!tier) return;
    auto [count, progress] = tiers[*tier - 2];
    // Tested before the rise, so the count ends at 4: the third staff gives a progress of 3/3 and
    // the fourth 4/3.
    if (*count > 3) return;
    *count += 1;
    *progress = *count / 3;
}

void global::AddScore(double score) {
    g_radirezaScore += score;
    g_curLevelScore += score;
}

// ---- Currency ----

bool global::asAmount(const Value& v, double& out) {
    // NaN is refused because comparisons with it are false, so CheckMoney could never cut it. On
    // false, out is left untouched.
    if (!v.isNumber() || std::isnan(v.asNumber())) return false;
    out = v.asNumber();
    return true;
}

// Both fields must change together; raising g_gold alone would be undone by the next CheckMoney.
void global::setGold(double amount) {
    g_gold = amount;
    g_goldSecu = -amount;
}

void global::setDiamond(double amount) {
    g_diamond = amount;
    g_crystalSecu = -amount;
}

void global::CheckMoney() {
    // With a shadow of -200, an amount of 500 is cut to 200.
    if (g_gold > -g_goldSecu) g_gold = -g_goldSecu;
    if (g_diamond > -g_crystalSecu) g_diamond = -g_crystalSecu;
}

// The value is the new amount, not a difference. The setter comes in as a member pointer, so gold
// and diamonds share these steps.
void global::changeAmount(const Value& value, const char* name, double current, double& total,
                          void (global::*set)(double)) {
    double amount;
    // A call without an amount must not wipe the player's money.
    if (!asAmount(value, amount)) {
        Print(std::string(name) + ": not an amount: " + value.toString());
        return;
    }
    // Only rises count towards the lifetime total: going from 100 to 250 adds 150, going from 250
    // to 100 adds nothing.
    if (amount > current) total += amount - current;
    // The one-time-free flag skips the setter for a single change and is then cleared. A refused
    // value returns earlier and leaves the flag standing.
    if (!IfOneTimeFree()) (this->*set)(amount);
    SetOneTimeFree(false);
}

void global::ChangeGold(const Value& gold) { changeAmount(gold, "ChangeGold", g_gold, g_goldTotal, &global::setGold); }

void global::ChangeDiamond(const Value& diamond) {
    changeAmount(diamond, "ChangeDiamond", g_diamond, g_diamondTotal, &global::setDiamond);
}

double global::GetLevelGrade(double difficulty, double scenceId, double levelId) const {
    return host().items().GetLevleGrade(difficulty, scenceId, levelId);
}

// Sets the amount to 100 rather than adding to it, and doesn't touch g_diamondTotal.
void global::GiveDiamondForCleanVersion() {
    if (!game().module<ui::channel>().m_bGiveDia) return;
    Print("Give diamond for first instal of clean version");
    setDiamond(100);
}

// ---- Unlocks ----

double global::currentDifficulty() const { return game().module<GameEntry>().GetGameDifficulty(); }

// Returns a pointer to the live table, so writes through it take effect at once. Callers must test
// for null.
LockTable* global::lockTable(double dif) {
    if (dif == 0) return &g_lockInfo;
    if (dif == 1) return &g_lockInfo2;
    if (dif == 2) return &g_lockInfo3;
    return nullptr;
}

// Must accept the same difficulties as lockTable: SetUnlockNum tests only this pointer before it
// dereferences the other.
double* global::unlockCount(double dif) {
    if (dif == 0) return &g_unlockNum;
    if (dif == 1) return &g_unlockNum2;
    if (dif == 2) return &g_unlockNum3;
    return nullptr;
}

// Reuses the lookup above; the cast changes nothing in the object, and the result is const again.
const double* global::unlockCount(double dif) const { return const_cast<global*>(this)->unlockCount(dif); }

// A nil difficulty means the current one; an unknown difficulty gives an empty Value.
Value global::GetUnlockNum(const Value& dif) const {
    const double* n = unlockCount(dif.isNil() ? currentDifficulty() : dif.asNumber());
    return n ? Value(*n) : Value();
}

// With n = 4 the count runs 3, 2, 1, 0 and then below zero, which opens the three levels of row 1
// and the first of row 2. From 15 up, all rows are open. Index 0 of a row is never touched.
void global::UnlockWalk(LockTable& table, double n, bool trace) const {
    double count = n;
    for (int i = 1; i <= 5; ++i)
        for (int j = 1; j <= 3; ++j) {
            count -= 1;
            if (count >= 0) {
                table[i][j] = false;
                if (trace) Print("set i,j false:" + FormatNumber(i) + "," + FormatNumber(j));
            }
        }
}

// A smaller n lowers the count, but levels already open stay open, because the walk never locks.
void global::SetUnlockNum(double n, const Value& dif) {
    double d = dif.isNil() ? currentDifficulty() : dif.asNumber();
    double* count = unlockCount(d);
    if (!count) {
        Print("error:Can't set unlock num of difficulty " + FormatNumber(d));
        return;
    }
    *count = n;
    UnlockWalk(*lockTable(d), n, false);
}

// True means locked. Rows above 5 are answered before the difficulty is even looked up.
bool global::GetUnlockInfo(double sceneNum, double levelNum, const Value& dif) {
    Print("sceneNum : " + FormatNumber(sceneNum));
    if (sceneNum > 5) return true;
    double d = dif.isNil() ? currentDifficulty() : dif.asNumber();
    Print("GetUnlockInfo dif:" + FormatNumber(d));
    LockTable* t = lockTable(d);
    if (!t) {
        // An unknown difficulty must not read as open.
        Print("**********error:Can't get unlock info");
        return true;
    }
    // Level 0 is a valid index here, although UnlockWalk doesn't open it; SetUnlockInfo can.
    // Numbers out of range read as locked.
    const auto scene = WholeIn(sceneNum, 1, 5), level = WholeIn(levelNum, 0, 3);
    if (!scene || !level) return true;
    return (*t)[static_cast<size_t>(*scene)][static_cast<size_t>(*level)];
}

// Works on the current difficulty only and can lock as well as open. The unlock count isn't
// adjusted.
void global::SetUnlockInfo(double sceneNum, double levelNum, bool b) {
    LockTable* t = lockTable(currentDifficulty());
    if (!t) {
        Print("error:Can't set unlock info");
        return;
    }
    const auto scene = WholeIn(sceneNum, 1, 5), level = WholeIn(levelNum, 0, 3);
    if (!scene || !level) {
        Print("error:Can't set unlock info of " + FormatNumber(sceneNum) + "," + FormatNumber(levelNum));
        return;
    }
    (*t)[static_cast<size_t>(*scene)][static_cast<size_t>(*level)] = b;
}

// A scene's challenge opens with the first level of the next scene: for sceneId 1 this asks about
// row 2, level 1.
bool global::IsChallengeUnlock(double sceneId) { return !GetUnlockInfo(sceneId + 1, 1); }

const MethodTable& global::Methods() {
    // The keys are the names used by callers from outside, so renaming a member must leave its key
    // as it is.
    static const MethodTable t{
        {"IsDeathLose", &global::IsDeathLose, Reach::Function},
        {"GetAchievProgress", &global::GetAchievProgress, Reach::Function},
        {"GetGold", &global::GetGold, Reach::Function},
        {"ChangeGold", &global::ChangeGold, Reach::Function},
        {"GetDiamond", &global::GetDiamond, Reach::Function},
        {"ChangeDiamond", &global::ChangeDiamond, Reach::Function},
        {"GetScore", &global::GetScore, Reach::Function},
        {"GetLevelGrade", &global::GetLevelGrade, Reach::Function},
        {"GiveDiamondForCleanVersion", &global::GiveDiamondForCleanVersion, Reach::Function},
    };
    return t;
}

}  // namespace ck::scripts
