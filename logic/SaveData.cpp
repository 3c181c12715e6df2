/*
 * Carries the player's progress between the running game and a saved record made of named fields
 * and 128 numbered slots. Save copies live state into this object's members and then asks the host
 * to write; Load has the host read, and InitSaveData copies the members back out. Between those
 * ends, toRecord, fillFrom and checkRecord convert and check the record itself. The static tables
 * at the top drive both directions, so one row usually covers saving, checking and restoring a
 * value. The set present_ remembers which fields a record really held, and inFill_ marks the time
 * in which a version update is accepted.
 */
#include "logic/SaveData.h"

#include <string_view>
#include <vector>

#include "logic/GameEntry.h"
#include "logic/scripts/global.h"
#include "logic/ui/uiglobal.h"

namespace ck {

namespace {

using scripts::global;

// Where a saved flag lives: a flag of the global state, a win flag of a map, or an achievement.
struct FlagRef {
    // At most one of the two member pointers is set, and with both null the index is an
    // achievement id. The pointers name a member and not an object, so the static tables can be
    // built without a game.
    bool global::*flag = nullptr;
    MapFlags global::*set = nullptr;
    int index = 0;  // the map in the set, or the achievement id
    // Returns a reference, so one description serves both ways: Save reads through it and
    // InitSaveData assigns through it.
    bool& in(global& g) const {
        if (flag) return g.*flag;
        if (set) return (g.*set)[index];
        return g.g_achvInfo[index];
    }
};
// Flag, Win and Achv each fill a FlagRef for one kind of target, which keeps the table rows from
// setting two targets at once.
FlagRef Flag(bool global::*f) { return {f, nullptr, 0}; }
FlagRef Win(MapFlags global::*s, int n) { return {nullptr, s, n}; }
FlagRef Achv(int id) { return {nullptr, nullptr, id}; }

// How a flag travels through a numbered slot.
enum class Rule { Nonzero, One, OneOrZero, Positive };

// Ties a key of the record to the member that holds it in between and to the live flag it stands
// for.
struct NamedFlag {
    const char* name;
    bool SaveData::*field;
    FlagRef where;
};
struct NamedNumber {
    const char* name;
    double SaveData::*field;
    double global::*where;  // null: not saved or read
};
// A numbered slot stores a flag as a number; the rule says how that number is read back.
struct FlagSlot {
    int slot;
    Rule rule;
    FlagRef where;
};
struct NumberSlot {
    int slot;
    double global::*where;
};
struct PetSlot {
    int slot;
    const char* pet;
    bool grade;  // else friendliness
};

const std::vector<NamedFlag>& NamedFlags() {
    // The text in a row is the key in stored records. Renaming it would make existing records lose
    // that field on the next load, while the member beside it can be renamed freely.
    static const std::vector<NamedFlag> t = {
        {"m_bMovePrompt", &SaveData::m_bMovePrompt, Flag(&global::g_bMovePrompt)},
        {"m_bDtPrompt", &SaveData::m_bDtPrompt, Flag(&global::g_bDtPrompt)},
        {"m_bAttackPrompt", &SaveData::m_bAttackPrompt, Flag(&global::g_bAttackPrompt)},
        {"m_bFistRun", &SaveData::m_bFistRun, Flag(&global::g_bFistRun)},
        {"m_bFetchWand", &SaveData::m_bFetchWand, Flag(&global::g_bFetchWand)},
        {"m_bChallengeOpened", &SaveData::m_bChallengeOpened, Flag(&global::g_bChallengeOpened)},
        {"m_bSandglassPrompt", &SaveData::m_bSandglassPrompt, Flag(&global::g_bSandglassPrompt)},
        {"m_bInventoryPrompt", &SaveData::m_bInventoryPrompt, Flag(&global::g_bInventoryPrompt)},
        {"m_bAutoAtk", &SaveData::m_bAutoAtk, Flag(&global::g_bAutoAtk)},
        {"m_bLastLevelWin", &SaveData::m_bLastLevelWin, Flag(&global::g_bIsLastLevelWin)},
        {"m_achv_combo_lv1", &SaveData::m_achv_combo_lv1, Achv(ACHV_COMBO_LV1)},
        {"m_achv_combo_lv2", &SaveData::m_achv_combo_lv2, Achv(ACHV_COMBO_LV2)},
        {"m_achv_combo_lv3", &SaveData::m_achv_combo_lv3, Achv(ACHV_COMBO_LV3)},
        {"m_achv_kill_lv1", &SaveData::m_achv_kill_lv1, Achv(ACHV_KILL_LV1)},
        {"m_achv_kill_lv2", &SaveData::m_achv_kill_lv2, Achv(ACHV_KILL_LV2)},
        {"m_achv_kill_lv3", &SaveData::m_achv_kill_lv3, Achv(ACHV_KILL_LV3)},
        {"m_achv_cry_lv1", &SaveData::m_achv_cry_lv1, Achv(ACHV_CRYSTAL_LV1)},
        {"m_achv_cry_lv2", &SaveData::m_achv_cry_lv2, Achv(ACHV_CRYSTAL_LV2)},
        {"m_achv_cry_lv3", &SaveData::m_achv_cry_lv3, Achv(ACHV_CRYSTAL_LV3)},
        {"m_achv_gold_lv1", &SaveData::m_achv_gold_lv1, Achv(ACHV_GOLD_LV1)},
        {"m_achv_gold_lv2", &SaveData::m_achv_gold_lv2, Achv(ACHV_GOLD_LV2)},
        {"m_achv_gold_lv3", &SaveData::m_achv_gold_lv3, Achv(ACHV_GOLD_LV3)},
        {"m_achv_dt_lv1", &SaveData::m_achv_dt_lv1, Achv(ACHV_DT_LV1)},
        {"m_achv_dt_lv2", &SaveData::m_achv_dt_lv2, Achv(ACHV_DT_LV2)},
        {"m_achv_dt_lv3", &SaveData::m_achv_dt_lv3, Achv(ACHV_DT_LV3)},
        {"m_achv_staff_lv1", &SaveData::m_achv_staff_lv1, Achv(ACHV_STAFF_LV1)},
        {"m_achv_staff_lv2", &SaveData::m_achv_staff_lv2, Achv(ACHV_STAFF_LV2)},
        {"m_achv_staff_lv3", &SaveData::m_achv_staff_lv3, Achv(ACHV_STAFF_LV3)},
        {"m_achv_story", &SaveData::m_achv_story, Achv(ACHV_STORY)},
        // Restored before the numbered slots 59 and 56, which name the same flags and win.
        {"m_achv_challenge", &SaveData::m_achv_challenge, Achv(ACHV_CHALLENGE)},
        {"m_achv_fullstart", &SaveData::m_achv_fullstart, Achv(ACHV_FULLSTART)},
    };
    return t;
}

// Gold and diamonds travel through their setters (see Save and InitSaveData).
const std::vector<NamedNumber>& NamedNumbers() {
    // Rows with a null target are still written to, checked in and read from the record, but the
    // loops that copy to and from the global state skip them. Gold and diamonds are then copied by
    // hand.
    static const std::vector<NamedNumber> t = {
        {"m_unlockNum", &SaveData::m_unlockNum, &global::g_unlockNum},
        {"m_chaWinCount", &SaveData::m_chaWinCount, nullptr},
        {"m_gold", &SaveData::m_gold, nullptr},
        {"m_diamond", &SaveData::m_diamond, nullptr},
        {"m_playerLv", &SaveData::m_playerLv, &global::g_playerLv},
        {"m_crystalLv", &SaveData::m_crystalLv, &global::g_crystalLv},
        {"m_dtUnlockLv", &SaveData::m_dtUnlockLv, &global::g_dtUnlockLv},
        {"m_killSum", &SaveData::m_killSum, nullptr},
        {"m_playTime", &SaveData::m_playTime, nullptr},
        {"m_score", &SaveData::m_score, nullptr},
        {"m_totalKill", &SaveData::m_totalKill, &global::g_totalKill},
        {"m_topCombo", &SaveData::m_topCombo, &global::g_topCombo},
        {"m_cryMaxNum", &SaveData::m_cryMaxNum, &global::g_cryMaxNum},
        {"m_goldMaxNum", &SaveData::m_goldMaxNum, &global::g_goldMaxNum},
        {"m_towerMaxNum", &SaveData::m_towerMaxNum, &global::g_towerMaxNum},
        {"m_staff_lv1", &SaveData::m_staff_lv1, &global::STAFF_LV1},
        {"m_staff_lv2", &SaveData::m_staff_lv2, &global::STAFF_LV2},
        {"m_staff_lv3", &SaveData::m_staff_lv3, &global::STAFF_LV3},
    };
    return t;
}

// Slot 46 (the difficulty) is checked on its own.
const std::vector<NumberSlot>& NumberSlots() {
    // Plain numbers copied as they are. The slot number fixes the key in the record, so a number
    // already in use by another table must not be given to a new row.
    static const std::vector<NumberSlot> t = {
        {1, &global::g_radirezaScore},     {11, &global::g_goldTotal},          {12, &global::g_diamondTotal},
        {14, &global::g_chlSum},           {32, &global::g_TrapUseCount},       {33, &global::g_bAddingCryPrompt},
        {34, &global::PET_GRADE_TAL},      {40, &global::g_drugTeachNum},       {47, &global::g_dt_fire_level},
        {48, &global::g_dt_ice_level},     {49, &global::g_dt_lightning_level}, {50, &global::g_resetTimes},
        {51, &global::g_unlockNum2},       {52, &global::g_unlockNum3},         {95, &global::g_UpgradeStaffTimes},
        {96, &global::g_OpenEggTimes},     {98, &global::g_SharePhotoTimes},    {100, &global::g_numIsTeachEnchant},
        {101, &global::g_numIsTeachFeed},  {102, &global::g_numIsTeachDt},
    };
    return t;
}

const std::vector<FlagSlot>& FlagSlots() {
    // The list is built once by this function because many slots come in regular runs, which the
    // loops below add after the single entries.
    static const std::vector<FlagSlot> t = [] {
        std::vector<FlagSlot> v = {
            {2, Rule::Nonzero, Flag(&global::g_bIceUnlocked)},
            {3, Rule::Nonzero, Flag(&global::g_bLightningUnlocked)},
            {4, Rule::Nonzero, Flag(&global::g_bRewardWand1)},
            {5, Rule::Nonzero, Flag(&global::g_bRewardWand2)},
            {19, Rule::OneOrZero, Flag(&global::g_bIsFirstMark)},
            {29, Rule::One, Achv(ACHV_TRAP)},
            {30, Rule::One, Achv(ACHV_PET)},
            {31, Rule::One, Achv(ACHV_PASSLEVEL)},
            {35, Rule::Positive, Flag(&global::g_bTrapTeach)},
            {36, Rule::Positive, Flag(&global::g_bDrugTeach)},
            {37, Rule::Positive, Flag(&global::g_bDtPrompt_lv2)},
            {38, Rule::Positive, Flag(&global::g_bPetTeach)},
            {39, Rule::Positive, Flag(&global::g_bRewardPet1)},
            {45, Rule::Positive, Flag(&global::g_bTraModeTeached)},
            {66, Rule::OneOrZero, Win(&global::g_bChlWin, 5)},
            {92, Rule::One, Achv(ACHV_STORY_DIF1)},
            {93, Rule::One, Achv(ACHV_STORY_DIF2)},
            {94, Rule::One, Achv(ACHV_BOSS_WY)},
        };
        // Maps 1 to 4 take slots 15 to 18. Slot 19 belongs to another flag, which is why map 5 has
        // its own row at 66.
        for (int n = 1; n <= 4; ++n) v.push_back({14 + n, Rule::OneOrZero, Win(&global::g_bChlWin, n)});
        // Gives slots 53 to 55, 56 to 58 and 59 to 61. Adding i to the first id relies on the
        // three achievement ids of each group following one another.
        for (int i = 0; i < 3; ++i) {
            v.push_back({53 + i, Rule::One, Achv(ACHV_ESCAPE_1 + i)});
            v.push_back({56 + i, Rule::One, Achv(ACHV_PERFECT_1 + i)});
            v.push_back({59 + i, Rule::One, Achv(ACHV_CHALLEGE_1 + i)});
        }
        for (int i = 0; i < 4; ++i) v.push_back({62 + i, Rule::One, Achv(ACHV_LV_1 + i)});
        // Five runs of five slots lie end to end: 67 to 71, 72 to 76, 77 to 81, 82 to 86 and 87 to
        // 91. A sixth map would make each run overlap the next.
        for (int n = 1; n <= 5; ++n) {
            v.push_back({66 + n, Rule::OneOrZero, Win(&global::g_bChlWin_dif2, n)});
            v.push_back({71 + n, Rule::OneOrZero, Win(&global::g_bChlWin_dif3, n)});
            v.push_back({76 + n, Rule::One, Win(&global::g_bChlWin_Escap_dif1, n)});
            v.push_back({81 + n, Rule::One, Win(&global::g_bChlWin_Escap_dif2, n)});
            v.push_back({86 + n, Rule::One, Win(&global::g_bChlWin_Escap_dif3, n)});
        }
        return v;
    }();
    return t;
}

const std::vector<PetSlot>& PetSlots() {
    // Each pet has two neighbouring slots, friendliness first and grade second.
    static const std::vector<PetSlot> t = {
        {21, "pet1", false}, {22, "pet1", true},  {23, "pet2", false},   {24, "pet2", true},
        {25, "pet3", false}, {26, "pet3", true},  {27, "pet4", false},   {28, "pet4", true},
        {41, "snake", false}, {42, "snake", true}, {43, "chicken", false}, {44, "chicken", true},
    };
    return t;
}

// Makes the key of a slot in the record: 46 gives "m_data46".
std::string SlotName(int n) { return "m_data" + std::to_string(n); }

// The flag a stored number gives under a rule; nothing where the flag keeps its value.
std::optional<bool> Decode(Rule rule, double v) {
    // The rules agree on 0 and 1, the values Save writes, and differ only on others. A stored 2 is
    // true under Nonzero and Positive, false under One, and leaves the flag alone under OneOrZero;
    // -1 is true under Nonzero but false under Positive.
    switch (rule) {
        case Rule::Nonzero: return v != 0;
        case Rule::One: return v == 1;
        case Rule::OneOrZero:
            if (v == 1) return true;
            if (v == 0) return false;
            return std::nullopt;
        case Rule::Positive: return v > 0;
    }
    return std::nullopt;
}

}  // namespace

SaveData::SaveData(Game& game) : Module(game) {
    // Slots count from 1 to 128. They start as the number 0, which checkRecord accepts in each of
    // them, so a record written with unused slots passes its own check.
    for (int i = 1; i <= 128; ++i) m_data[i] = 0;
    game.setSaveRecordSource(this);
}

void SaveData::Save() {
    auto& g = game().global();
    for (const auto& f : NamedFlags()) this->*f.field = f.where.in(g);
    for (const auto& f : NamedNumbers())
        if (f.where) this->*f.field = g.*f.where;
    // Gold and diamonds have no target in the table, so the loop above passed them over and they
    // are fetched here.
    m_gold = g.GetGold();
    m_diamond = g.GetDiamond();
    for (const auto& s : NumberSlots()) m_data[s.slot] = g.*s.where;
    m_data[46] = game().module<GameEntry>().GetGameDifficulty();
    // Writes only 1 or 0, which each rule in Decode reads back as the same flag.
    for (const auto& s : FlagSlots()) m_data[s.slot] = s.where.in(g) ? 1 : 0;
    auto& pets = host().pets();
    for (const auto& p : PetSlots()) m_data[p.slot] = p.grade ? pets.GetPetGrade(p.pet) : pets.GetPetLp(p.pet);
    // Nil removes a key from a table, so these four slots do not appear in the record that
    // toRecord builds.
    for (int i = 7; i <= 10; ++i) m_data[i] = {};
    // Slots 20 and 97 have no counterpart in the global state; their restored flags are kept in
    // members only so that saving writes them out again.
    m_data[20] = reserved20_ ? 1 : 0;
    m_data[97] = reserved97_ ? 1 : 0;
    // Slots 99, 103 and 104 hold a flag or a text directly instead of a number, so they are
    // outside the slot tables and InitSaveData tests their type separately.
    m_data[99] = g.g_bGivePet;
    m_data[103] = g.g_CurSummonPetName;
    m_data[104] = g.g_bFirstClickStartBtn;
    // Comes last: the host's write must find the members already holding the values copied above.
    host().global().Save();
}

void SaveData::Load() {
    Print("start load.");
    // Raised only around the host's read, which is the one time OnVersionUpdate does its work.
    inFill_ = true;
    host().global().Load();
    inFill_ = false;
    Print("end load.");
    // When a version update ran during the read, it has already called InitSaveData and changed
    // the results. A second call here would put the old values back, such as an unlock number of
    // 15 that had just become 16.
    if (!game().global().g_bOnVersionUpdate) InitSaveData();
}

void SaveData::InitSaveData() {
    auto& g = game().global();
    // On a first run there is no progress to restore: the diamonds are given and the global state
    // keeps its starting values.
    if (m_bFistRun) {
        g.GiveDiamondForCleanVersion();
        Print("end init save data");
        return;
    }
    Print("Load--unlockNum ---" + FormatNumber(m_unlockNum));
    // Yields the slot only when the record supplied it and it is a number, else nullptr. Callers
    // can therefore leave the running value alone instead of writing a default over it.
    auto number = [&](int n) -> const Value* {
        const Value& v = m_data[n];
        return filled(SlotName(n)) && v.isNumber() ? &v : nullptr;
    };
    // Named fields are restored before the numbered slots, so where both name the same flag the
    // slot has the last word.
    for (const auto& f : NamedFlags())
        if (filled(f.name)) f.where.in(g) = this->*f.field;
    for (const auto& f : NamedNumbers())
        if (f.where && filled(f.name)) g.*f.where = this->*f.field;
    if (filled("m_gold")) g.setGold(m_gold);
    if (filled("m_diamond")) g.setDiamond(m_diamond);
    for (const auto& s : NumberSlots())
        if (const Value* v = number(s.slot)) g.*s.where = v->asNumber();
    // Three conditions must hold before a flag changes: the slot was in the record, it is a
    // number, and its rule gives an answer for that number.
    for (const auto& s : FlagSlots())
        if (const Value* v = number(s.slot))
            if (auto b = Decode(s.rule, v->asNumber())) s.where.in(g) = *b;
    auto& pets = host().pets();
    // Pet values go straight to the host, which is also where Save reads them.
    for (const auto& p : PetSlots())
        if (const Value* v = number(p.slot)) {
            if (p.grade) pets.SetPetGrade(p.pet, v->asNumber());
            else pets.SetPetLp(p.pet, v->asNumber());
        }
    if (const Value* v = number(46)) {
        // The comparison is exact, so a stored 1.5 or 3 is reported and becomes 0. Without a
        // usable slot 46 the current difficulty stays.
        double d = v->asNumber();
        // The difficulty indexes lock tables and curves: only 0, 1 and 2 are difficulties.
        if (d != 0 && d != 1 && d != 2) {
            Print("restored difficulty " + FormatNumber(d) + " is no difficulty; normal is used");
            d = 0;
        }
        game().module<GameEntry>().SetGameDifficulty(d);
    }
    // Assigned even when the slot is absent, in which case the flag becomes false.
    reserved20_ = number(20) && m_data[20].asNumber() == 1;
    reserved97_ = number(97) && m_data[97].asNumber() == 1;
    // A slot still holding its starting number 0 fails the type test, and the running value is
    // kept.
    if (filled("m_data99") && m_data[99].isBool()) g.g_bGivePet = m_data[99].asBool();
    if (filled("m_data103") && m_data[103].isString()) g.g_CurSummonPetName = m_data[103].asString();
    if (filled("m_data104") && m_data[104].isBool()) g.g_bFirstClickStartBtn = m_data[104].asBool();

    // The record holds unlock counts, not the lock tables, so the tables are worked out from the
    // counts. This has to follow the restore loops: the first count is a named field, and the
    // other two come from slots 51 and 52.
    g.UnlockWalk(g.g_lockInfo, g.g_unlockNum, false);
    g.UnlockWalk(g.g_lockInfo2, g.g_unlockNum2, true);
    g.UnlockWalk(g.g_lockInfo3, g.g_unlockNum3, false);
    Print("Unlock num:" + FormatNumber(g.g_unlockNum));
    Print("end init save data");
}

void SaveData::OnVersionUpdate(double old, double) {
    // Any later call would copy the record over the running game and reset the
    // player's grade and talent points.
    if (!inFill_) {
        Print("OnVersionUpdate outside the record's load is ignored");
        return;
    }
    auto& g = game().global();
    // The record is copied into the game first, because the corrections below read and change the
    // restored values.
    InitSaveData();
    // Tells Load that the record has been applied, so it does not apply it again.
    g.g_bOnVersionUpdate = true;
    // A record of version 1 passes this test and the one for versions below 1.2, so it gets both
    // sets of changes.
    if (old == 1) {
        Print("g_unlockNum:" + FormatNumber(g.g_unlockNum));
        // More than three unlocks means the player is past the early levels, so the teaching flags
        // are set as already done.
        if (g.g_unlockNum > 3) {
            Print("******************old to new");
            g.g_drugTeachNum = 5;
            g.g_bDrugTeach = true;
            g.g_bTrapTeach = true;
            g.g_bIsFirstMark = false;
        }
    }
    if (old < 1.2) {
        // Must precede the grade lookup: 15 would give grade 20, while 16 gives 22.
        if (g.g_unlockNum == 15) g.g_unlockNum = 16;
        // A result of 0 means the count lies beyond the table, and the player's grade and points
        // are then left as they are.
        if (double grade = GradeOfUnlocks(g.g_unlockNum); grade > 0) SetPlayerGrade(grade);
    }
    game().module<ui::uiglobal>().OnVersionUpdate(old);
}

double SaveData::GradeOfUnlocks(double n) {
    // Each limit is included in its band: 3 gives 3, 4 to 6 give 6, 10 gives 15 and 16 gives 22.
    // Anything above 16 gives 0, which the caller reads as no grade.
    return n <= 2 ? 2 : n <= 3 ? 3 : n <= 6 ? 6 : n <= 9 ? 10 : n <= 12 ? 15 : n <= 15 ? 20 : n <= 16 ? 22 : 0;
}

// Replaces the grade and both talent totals instead of adding to them, so points from before are
// lost. Grade 10 gives 9 player points and 18 common points.
void SaveData::SetPlayerGrade(double n) {
    Print("Set Player Grade:" + FormatNumber(n));
    host().items().InitPlayerGrade(n);
    host().talents().SetPlayerPoint(n - 1);
    host().talents().SetCommonPoint((n - 1) * 2);
}

Value SaveData::toRecord() {
    // Builds a new table on each call from the members alone, so it reflects the last Save or fill
    // and not later changes in the game.
    auto t = std::make_shared<Table>();
    for (const auto& f : NamedFlags()) t->set(f.name, this->*f.field);
    for (const auto& f : NamedNumbers()) t->set(f.name, this->*f.field);
    // Slots that Save does not touch, such as 13 or 105 to 128, are written too. A value read from
    // a record in one of them therefore survives the next save.
    for (int i = 1; i <= 128; ++i) t->set(SlotName(i), m_data[i]);
    return Value(t);
}

void SaveData::fillFrom(const Value& record) {
    filledFromStore_ = true;
    // Forgets what an earlier record supplied. If the new one is not a table, the set stays empty
    // and the members keep their values.
    present_.clear();
    const TablePtr& t = record.asTable();
    if (!t) return;
    for (const auto& f : NamedFlags()) {
        Value v = t->get(f.name);
        // A field that is absent or of another type leaves its member unchanged and stays out of
        // present_, so the restore can tell it from a stored value.
        if (!v.isBool()) continue;
        this->*f.field = v.asBool();
        present_.insert(f.name);
    }
    for (const auto& f : NamedNumbers()) {
        Value v = t->get(f.name);
        if (!v.isNumber()) continue;
        this->*f.field = v.asNumber();
        present_.insert(f.name);
    }
    for (int i = 1; i <= 128; ++i) {
        std::string name = SlotName(i);
        Value v = t->get(name);
        // Accepts a number, flag or text in any slot; the narrower test for each slot is made in
        // InitSaveData when the value is used.
        if (!(v.isNumber() || v.isBool() || v.isString())) continue;
        m_data[i] = v;
        present_.insert(name);
    }
    // Every record Save wrote says it is no first run; one that lost the mark but
    // holds anything else is such a record, and must not be started over.
    if (!present_.empty() && !present_.count("m_bFistRun")) {
        Print("saved record has no first-run mark; it is restored");
        // Added to present_ as well as cleared, so the restore treats the mark as read from the
        // record. A record that supplied no field at all does not get here, and the first-run mark
        // keeps its value.
        m_bFistRun = false;
        present_.insert("m_bFistRun");
    }
}

namespace {

// Words for the messages of checkRecord only; nil and object references fall under the last
// answer.
std::string_view KindOf(const Value& v) {
    if (v.isBool()) return "a flag";
    if (v.isNumber()) return "a number";
    if (v.isString()) return "a text";
    if (v.isTable()) return "a table";
    return "another value";
}

}  // namespace

// The fill skips a field of the wrong type, so a record holding one would be taken
// for the player's and written over with defaults: the store sets it aside instead.
// A record holding fields none of which is one of ours is no record of this game.
std::string SaveData::checkRecord(const Value& record) const {
    // Returns an empty text for a record that can be loaded, else the reason it cannot. It stops
    // at the first bad field and changes nothing in this object.
    const TablePtr& t = record.asTable();
    if (!t) return "not a table of fields";
    size_t known = 0;
    // Counts the field as known before judging its type. Callers skip nil fields first, so the
    // count covers only fields the record really holds, and an absent field is no error.
    auto wrong = [&](const std::string& name, bool ok, std::string_view want) -> std::string {
        ++known;
        if (ok) return {};
        return "field " + name + " holds " + std::string(KindOf(t->get(name))) + ", not " + std::string(want);
    };
    for (const auto& f : NamedFlags()) {
        Value v = t->get(f.name);
        if (!v.isNil())
            if (auto bad = wrong(f.name, v.isBool(), "a flag"); !bad.empty()) return bad;
    }
    for (const auto& f : NamedNumbers()) {
        Value v = t->get(f.name);
        if (!v.isNil())
            if (auto bad = wrong(f.name, v.isNumber(), "a number"); !bad.empty()) return bad;
    }
    for (int i = 1; i <= 128; ++i) {
        std::string name = SlotName(i);
        Value v = t->get(name);
        // Slots 7 to 10 are absent from a record that Save has written, so a gap among the slots
        // has to be accepted.
        if (v.isNil()) continue;
        // Slots 99 and 104 hold a flag once saved and 103 a text; before that, 0.
        const bool ok = v.isNumber() || ((i == 99 || i == 104) && v.isBool()) || (i == 103 && v.isString());
        if (auto bad = wrong(name, ok, i == 103 ? "a text or a number" : i == 99 || i == 104 ? "a flag or a number"
                                                                                               : "a number");
            !bad.empty())
            return bad;
    }
    // An entirely empty table passes, as it has nothing to lose. Items held only by number count
    // as content too, so a plain list is refused.
    const bool holdsAnything = !t->fields().empty() || !t->list().empty() || !t->intKeys().empty();
    if (known == 0 && holdsAnything) return "none of its fields is one of the saved record's";
    return {};
}

const MethodTable& SaveData::Methods() {
    // Only these five can be called by name; toRecord, fillFrom and checkRecord are left out of
    // the table.
    static const MethodTable t{
        {"Save", &SaveData::Save},
        {"Load", &SaveData::Load},
        {"InitSaveData", &SaveData::InitSaveData},
        {"OnVersionUpdate", &SaveData::OnVersionUpdate, Reach::Function},
        {"SetPlayerGrade", &SaveData::SetPlayerGrade},
    };
    return t;
}

}  // namespace ck
