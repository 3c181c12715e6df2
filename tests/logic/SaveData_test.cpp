/*
 * Checks that a player's progress survives in the record file: what one game saves, the next game
 * started on the same file must read back. The tests share a fixture that owns a folder for the
 * record and either let a game write it or write it by hand through the store. A headless game is
 * then booted on that path, and its globals, host managers, journal and the rewritten record are
 * compared with the expected values. Tables of field names paired with the globals they carry
 * drive the round trip, so a new field is covered by one more row. The rest deals with odd values,
 * missing fields, older versions and damaged files.
 */
#include "logic/SaveData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <tuple>
#include <vector>

#include "host/property.h"
#include "logic/GameEntry.h"
#include "logic/scripts/global.h"
#include "logic/ui/uiglobal.h"
#include "tests/support/headless_game.h"
#include "tests/support/record_folder.h"

namespace ck {
namespace {

namespace fs = std::filesystem;
using testing::HeadlessGame;
using PetAbilityRow = std::pair<double, double>;

// Fixture that gives the games of one test a common record file. Two games built from opts() in
// turn stand for two runs of the program, with nothing but that file between them.
class Record : public ::testing::Test {
protected:
    // Must stay the first member: dir and path below are bound to what it returns, and members are
    // initialised in the order of their declaration.
    testing::RecordFolder folder{"record.json"};
    const fs::path& dir = folder.dir();
    const std::string& path = folder.path();

    // The default version is the same as in store(), so a record stored and loaded with the
    // defaults goes through no migration. A test that wants one passes an older version to store()
    // and leaves this one alone.
    headless::HeadlessOptions opts(double version = 1.3) {
        headless::HeadlessOptions o;
        o.savePath = path;
        o.version = version;
        return o;
    }
    // A stored record written by a game of the given version, from named fields.
    void store(std::initializer_list<std::pair<const char*, Value>> fields, double version = 1.3) {
        // The first-run mark goes in before the caller's fields, so the record counts as a played
        // one, and a caller that names m_bFistRun itself still has the last word.
        auto t = std::make_shared<Table>();
        t->set("m_bFistRun", false);
        for (const auto& [k, v] : fields) t->set(k, v);
        headless::Store(path).write(Value(t), version);
    }
    // Reads the file anew at each call, so it shows the latest save and not what a running game
    // holds in memory. A record must have been written before; a field the record lacks comes back
    // as nil.
    Value stored(const char* field) { return headless::Store(path).read().record.asTable()->get(field); }
    // From the main menu through the loading screen's tap into scene 2, level 1.
    static bool EnterFirstAcademyLevel(HeadlessGame& g) {
        // The order matters: the menu needs its frames before a level is asked for, and the load
        // needs its two seconds before the loading screen takes the tap. The result is the
        // click's, so callers assert it and stop at once if the level was not entered.
        g.Frames(150);
        g.EnterLevel(2, 1);
        g.Seconds(2);
        return g.Click("loading", "ClickBt");
    }
};

// One sample or more of each kind of field, set by hand and read back by a second game.
// EveryFieldTravelsByItsRule below does the same for the whole tables; here the side effects of a
// restore are looked at too.
TEST_F(Record, EveryRuleSurvivesASaveAndALoad) {
    {
        // The inner block ends this game before the second one boots, so what the second one knows
        // can have come from the file alone.
        HeadlessGame a(opts());
        a.Boot();
        auto& g = a.logic().global();
        g.g_bMovePrompt = true;                // copy
        g.g_bAutoAtk = false;                  // copy
        g.SetUnlockNum(5, 0);                  // copy, then the walk
        // Assigned directly, without a setter that would open levels. The lock table checked for
        // this number further down must therefore be worked out by the loading game.
        g.g_unlockNum2 = 4;
        g.g_totalKill = 12;
        g.STAFF_LV2 = 2;
        g.g_achvInfo[ACHV_COMBO_LV1] = true;   // named achievement
        g.g_radirezaScore = 99.5;
        g.g_bIceUnlocked = true;               // nonzero
        g.g_bChlWin[3] = true;                 // one-or-zero
        g.g_bIsFirstMark = true;
        g.g_bChlWin_Escap_dif3[5] = true;      // one
        g.g_achvInfo[ACHV_LV_4] = true;
        g.g_achvInfo[ACHV_PASSLEVEL] = true;
        g.g_bTraModeTeached = true;            // positive
        g.g_bRewardPet1 = true;
        g.g_CurSummonPetName = "pet3";         // string copy
        g.g_bGivePet = true;
        g.g_bFirstClickStartBtn = false;
        g.g_resetTimes = 3;
        g.setGold(5000);
        g.setDiamond(7);
        a.logic().module<GameEntry>().SetGameDifficulty(2);
        a.host().pets().SetPetLp("snake", 30);  // pet
        a.host().pets().SetPetGrade("pet4", 3);
        a.logic().module<SaveData>().Save();
    }
    HeadlessGame b(opts());
    b.Boot();
    auto& g = b.logic().global();
    EXPECT_TRUE(g.g_bMovePrompt);
    EXPECT_FALSE(g.g_bAutoAtk);
    EXPECT_EQ(g.g_unlockNum, 5);
    // The locks are not set here but follow from the restored count. With three levels to a row,
    // entry [2][2] is number 3 + 2 = 5, the last one open, and [2][3] is number 6, still locked.
    EXPECT_FALSE(g.g_lockInfo[2][2]);
    EXPECT_TRUE(g.g_lockInfo[2][3]);
    EXPECT_EQ(g.g_unlockNum2, 4);
    // Entry [2][1] is number 3 + 1 = 4, which the count of 4 just reaches.
    EXPECT_FALSE(g.g_lockInfo2[2][1]);
    EXPECT_EQ(g.g_totalKill, 12);
    EXPECT_EQ(g.STAFF_LV2, 2);
    EXPECT_TRUE(g.g_achvInfo[ACHV_COMBO_LV1]);
    EXPECT_EQ(g.g_radirezaScore, 99.5);
    EXPECT_TRUE(g.g_bIceUnlocked);
    EXPECT_TRUE(g.g_bChlWin[3]);
    // Its neighbour [3] was set and this one was not, so a slot read into the wrong index shows
    // here.
    EXPECT_FALSE(g.g_bChlWin[2]);
    EXPECT_TRUE(g.g_bIsFirstMark);
    EXPECT_TRUE(g.g_bChlWin_Escap_dif3[5]);
    EXPECT_TRUE(g.g_achvInfo[ACHV_LV_4]);
    EXPECT_TRUE(g.g_achvInfo[ACHV_PASSLEVEL]);
    EXPECT_TRUE(g.g_bTraModeTeached);
    EXPECT_TRUE(g.g_bRewardPet1);
    EXPECT_EQ(g.g_CurSummonPetName, "pet3");
    EXPECT_TRUE(g.g_bGivePet);
    EXPECT_FALSE(g.g_bFirstClickStartBtn);
    EXPECT_EQ(g.g_resetTimes, 3);
    EXPECT_EQ(b.logic().module<GameEntry>().GetGameDifficulty(), 2);
    // The getter would be satisfied by a restored number alone; the journal line shows that the
    // restore also made the host load a data file.
    EXPECT_TRUE(b.journal().contains("loadxml", "2 data/data_character.xml"));
    EXPECT_EQ(b.host().pets().GetPetLp("snake"), 30);
    EXPECT_EQ(b.host().pets().GetPetGrade("pet4"), 3);
    // The amounts and their shadows came back together.
    b.Frames(3);
    EXPECT_EQ(g.GetGold(), 5000);
    EXPECT_EQ(g.GetDiamond(), 7);
}

// Every field of the record with the global it carries and its rule, written down
// from the record's table, not from the code.
using G = scripts::global;
// How a flag is kept in the record and read back. Copy stores a real flag; the other rules store
// the number 1 or 0 and differ in how they read other numbers. A stored 2 is true for Nonzero and
// Positive, not for One, and OneOrZero leaves the global as it was. A stored -1 is true for
// Nonzero alone.
enum class By { Copy, Nonzero, One, OneOrZero, Positive };
// One row of the flag table: the name in the record, the rule, and the way to the global.
struct FlagField {
    const char* name;
    By rule;
    // Returns a reference, so the same row serves to set the flag in the saving game and to check
    // it in the loading one. It takes the globals as an argument because the table is static and
    // outlives each game.
    bool& (*at)(G&);
};
// As FlagField, but without a rule: a number is expected back exactly as it was set.
struct NumberField {
    const char* name;
    double& (*at)(G&);
};
// The parentheses around g.expr are needed: with decltype(auto) they make the lambda return a
// reference to the member, while a bare g.expr would return a copy. The lambda captures nothing
// and so converts to the function pointer in the row, but only if the types match exactly; a bool
// global put in the number table does not compile.
#define AT(expr) [](G& g) -> decltype(auto) { return (g.expr); }

// Two rows may lead to one global: StoredSlotValuesReadByTheirRule expects ACHV_FULLSTART to
// follow m_data56, the slot listed here for ACHV_PERFECT_1. The round trip copes with that because
// it gives all the flags the same value in a pass.
const std::vector<FlagField>& FlagFields() {
    static const std::vector<FlagField> t = {
        {"m_bMovePrompt", By::Copy, AT(g_bMovePrompt)},
        {"m_bDtPrompt", By::Copy, AT(g_bDtPrompt)},
        {"m_bAttackPrompt", By::Copy, AT(g_bAttackPrompt)},
        {"m_bFetchWand", By::Copy, AT(g_bFetchWand)},
        {"m_bChallengeOpened", By::Copy, AT(g_bChallengeOpened)},
        {"m_bSandglassPrompt", By::Copy, AT(g_bSandglassPrompt)},
        {"m_bInventoryPrompt", By::Copy, AT(g_bInventoryPrompt)},
        {"m_bAutoAtk", By::Copy, AT(g_bAutoAtk)},
        {"m_bLastLevelWin", By::Copy, AT(g_bIsLastLevelWin)},
        {"m_achv_combo_lv1", By::Copy, AT(g_achvInfo[ACHV_COMBO_LV1])},
        {"m_achv_combo_lv2", By::Copy, AT(g_achvInfo[ACHV_COMBO_LV2])},
        {"m_achv_combo_lv3", By::Copy, AT(g_achvInfo[ACHV_COMBO_LV3])},
        {"m_achv_kill_lv1", By::Copy, AT(g_achvInfo[ACHV_KILL_LV1])},
        {"m_achv_kill_lv2", By::Copy, AT(g_achvInfo[ACHV_KILL_LV2])},
        {"m_achv_kill_lv3", By::Copy, AT(g_achvInfo[ACHV_KILL_LV3])},
        {"m_achv_cry_lv1", By::Copy, AT(g_achvInfo[ACHV_CRYSTAL_LV1])},
        {"m_achv_cry_lv2", By::Copy, AT(g_achvInfo[ACHV_CRYSTAL_LV2])},
        {"m_achv_cry_lv3", By::Copy, AT(g_achvInfo[ACHV_CRYSTAL_LV3])},
        {"m_achv_gold_lv1", By::Copy, AT(g_achvInfo[ACHV_GOLD_LV1])},
        {"m_achv_gold_lv2", By::Copy, AT(g_achvInfo[ACHV_GOLD_LV2])},
        {"m_achv_gold_lv3", By::Copy, AT(g_achvInfo[ACHV_GOLD_LV3])},
        {"m_achv_dt_lv1", By::Copy, AT(g_achvInfo[ACHV_DT_LV1])},
        {"m_achv_dt_lv2", By::Copy, AT(g_achvInfo[ACHV_DT_LV2])},
        {"m_achv_dt_lv3", By::Copy, AT(g_achvInfo[ACHV_DT_LV3])},
        {"m_achv_staff_lv1", By::Copy, AT(g_achvInfo[ACHV_STAFF_LV1])},
        {"m_achv_staff_lv2", By::Copy, AT(g_achvInfo[ACHV_STAFF_LV2])},
        {"m_achv_staff_lv3", By::Copy, AT(g_achvInfo[ACHV_STAFF_LV3])},
        {"m_achv_story", By::Copy, AT(g_achvInfo[ACHV_STORY])},
        {"m_achv_challenge", By::Copy, AT(g_achvInfo[ACHV_CHALLENGE])},
        {"m_achv_fullstart", By::Copy, AT(g_achvInfo[ACHV_FULLSTART])},
        {"m_data2", By::Nonzero, AT(g_bIceUnlocked)},
        {"m_data3", By::Nonzero, AT(g_bLightningUnlocked)},
        {"m_data4", By::Nonzero, AT(g_bRewardWand1)},
        {"m_data5", By::Nonzero, AT(g_bRewardWand2)},
        {"m_data15", By::OneOrZero, AT(g_bChlWin[1])},
        {"m_data16", By::OneOrZero, AT(g_bChlWin[2])},
        {"m_data17", By::OneOrZero, AT(g_bChlWin[3])},
        {"m_data18", By::OneOrZero, AT(g_bChlWin[4])},
        {"m_data19", By::OneOrZero, AT(g_bIsFirstMark)},
        {"m_data29", By::One, AT(g_achvInfo[ACHV_TRAP])},
        {"m_data30", By::One, AT(g_achvInfo[ACHV_PET])},
        {"m_data31", By::One, AT(g_achvInfo[ACHV_PASSLEVEL])},
        {"m_data35", By::Positive, AT(g_bTrapTeach)},
        {"m_data36", By::Positive, AT(g_bDrugTeach)},
        {"m_data37", By::Positive, AT(g_bDtPrompt_lv2)},
        {"m_data38", By::Positive, AT(g_bPetTeach)},
        {"m_data39", By::Positive, AT(g_bRewardPet1)},
        {"m_data45", By::Positive, AT(g_bTraModeTeached)},
        {"m_data53", By::One, AT(g_achvInfo[ACHV_ESCAPE_1])},
        {"m_data54", By::One, AT(g_achvInfo[ACHV_ESCAPE_2])},
        {"m_data55", By::One, AT(g_achvInfo[ACHV_ESCAPE_3])},
        {"m_data56", By::One, AT(g_achvInfo[ACHV_PERFECT_1])},
        {"m_data57", By::One, AT(g_achvInfo[ACHV_PERFECT_2])},
        {"m_data58", By::One, AT(g_achvInfo[ACHV_PERFECT_3])},
        {"m_data59", By::One, AT(g_achvInfo[ACHV_CHALLEGE_1])},
        {"m_data60", By::One, AT(g_achvInfo[ACHV_CHALLEGE_2])},
        {"m_data61", By::One, AT(g_achvInfo[ACHV_CHALLEGE_3])},
        {"m_data62", By::One, AT(g_achvInfo[ACHV_LV_1])},
        {"m_data63", By::One, AT(g_achvInfo[ACHV_LV_2])},
        {"m_data64", By::One, AT(g_achvInfo[ACHV_LV_3])},
        {"m_data65", By::One, AT(g_achvInfo[ACHV_LV_4])},
        {"m_data66", By::OneOrZero, AT(g_bChlWin[5])},
        {"m_data67", By::OneOrZero, AT(g_bChlWin_dif2[1])},
        {"m_data68", By::OneOrZero, AT(g_bChlWin_dif2[2])},
        {"m_data69", By::OneOrZero, AT(g_bChlWin_dif2[3])},
        {"m_data70", By::OneOrZero, AT(g_bChlWin_dif2[4])},
        {"m_data71", By::OneOrZero, AT(g_bChlWin_dif2[5])},
        {"m_data72", By::OneOrZero, AT(g_bChlWin_dif3[1])},
        {"m_data73", By::OneOrZero, AT(g_bChlWin_dif3[2])},
        {"m_data74", By::OneOrZero, AT(g_bChlWin_dif3[3])},
        {"m_data75", By::OneOrZero, AT(g_bChlWin_dif3[4])},
        {"m_data76", By::OneOrZero, AT(g_bChlWin_dif3[5])},
        {"m_data77", By::One, AT(g_bChlWin_Escap_dif1[1])},
        {"m_data78", By::One, AT(g_bChlWin_Escap_dif1[2])},
        {"m_data79", By::One, AT(g_bChlWin_Escap_dif1[3])},
        {"m_data80", By::One, AT(g_bChlWin_Escap_dif1[4])},
        {"m_data81", By::One, AT(g_bChlWin_Escap_dif1[5])},
        {"m_data82", By::One, AT(g_bChlWin_Escap_dif2[1])},
        {"m_data83", By::One, AT(g_bChlWin_Escap_dif2[2])},
        {"m_data84", By::One, AT(g_bChlWin_Escap_dif2[3])},
        {"m_data85", By::One, AT(g_bChlWin_Escap_dif2[4])},
        {"m_data86", By::One, AT(g_bChlWin_Escap_dif2[5])},
        {"m_data87", By::One, AT(g_bChlWin_Escap_dif3[1])},
        {"m_data88", By::One, AT(g_bChlWin_Escap_dif3[2])},
        {"m_data89", By::One, AT(g_bChlWin_Escap_dif3[3])},
        {"m_data90", By::One, AT(g_bChlWin_Escap_dif3[4])},
        {"m_data91", By::One, AT(g_bChlWin_Escap_dif3[5])},
        {"m_data92", By::One, AT(g_achvInfo[ACHV_STORY_DIF1])},
        {"m_data93", By::One, AT(g_achvInfo[ACHV_STORY_DIF2])},
        {"m_data94", By::One, AT(g_achvInfo[ACHV_BOSS_WY])},
    };
    return t;
}

// Gold and diamonds go through their setters; they are checked on their own.
const std::vector<NumberField>& NumberFields() {
    // The type of the global decides the table, not its name: g_bAddingCryPrompt is a double and
    // belongs here. The round trip numbers the rows in this order when it sets them and again when
    // it checks them, so a new row may go in anywhere.
    static const std::vector<NumberField> t = {
        {"m_unlockNum", AT(g_unlockNum)},         {"m_playerLv", AT(g_playerLv)},
        {"m_crystalLv", AT(g_crystalLv)},         {"m_dtUnlockLv", AT(g_dtUnlockLv)},
        {"m_totalKill", AT(g_totalKill)},         {"m_topCombo", AT(g_topCombo)},
        {"m_cryMaxNum", AT(g_cryMaxNum)},         {"m_goldMaxNum", AT(g_goldMaxNum)},
        {"m_towerMaxNum", AT(g_towerMaxNum)},     {"m_staff_lv1", AT(STAFF_LV1)},
        {"m_staff_lv2", AT(STAFF_LV2)},           {"m_staff_lv3", AT(STAFF_LV3)},
        {"m_data1", AT(g_radirezaScore)},         {"m_data11", AT(g_goldTotal)},
        {"m_data12", AT(g_diamondTotal)},         {"m_data14", AT(g_chlSum)},
        {"m_data32", AT(g_TrapUseCount)},         {"m_data33", AT(g_bAddingCryPrompt)},
        {"m_data34", AT(PET_GRADE_TAL)},          {"m_data40", AT(g_drugTeachNum)},
        {"m_data47", AT(g_dt_fire_level)},        {"m_data48", AT(g_dt_ice_level)},
        {"m_data49", AT(g_dt_lightning_level)},   {"m_data50", AT(g_resetTimes)},
        {"m_data51", AT(g_unlockNum2)},           {"m_data52", AT(g_unlockNum3)},
        {"m_data95", AT(g_UpgradeStaffTimes)},    {"m_data96", AT(g_OpenEggTimes)},
        {"m_data98", AT(g_SharePhotoTimes)},      {"m_data100", AT(g_numIsTeachEnchant)},
        {"m_data101", AT(g_numIsTeachFeed)},      {"m_data102", AT(g_numIsTeachDt)},
    };
    return t;
}
#undef AT

// The six pets' friendliness and grade, in slot order.
const std::vector<std::tuple<const char*, const char*, bool>>& PetFields() {
    // Each row is field, pet and whether the field is the grade (true) or the friendliness
    // (false). As with the numbers, setting and checking both count along this order.
    static const std::vector<std::tuple<const char*, const char*, bool>> t = {
        {"m_data21", "pet1", false}, {"m_data22", "pet1", true},  {"m_data23", "pet2", false},
        {"m_data24", "pet2", true},  {"m_data25", "pet3", false}, {"m_data26", "pet3", true},
        {"m_data27", "pet4", false}, {"m_data28", "pet4", true},  {"m_data41", "snake", false},
        {"m_data42", "snake", true}, {"m_data43", "chicken", false}, {"m_data44", "chicken", true},
    };
    return t;
}

// Fields no Save writes: they keep what the store filled in.
const char* const kUnwritten[] = {"m_chaWinCount", "m_killSum", "m_playTime", "m_score", "m_data6", "m_data13",
                                  "m_data105",    "m_data117", "m_data128"};

// Both ways round, so that a rule that writes only one of the two values shows.
TEST_F(Record, EveryFieldTravelsByItsRule) {
    {
        // Seeds the fields no save writes before the first game starts. The same file then goes
        // through both passes, so the 42 has to outlive two loads and two saves.
        auto t = std::make_shared<Table>();
        t->set("m_bFistRun", false);
        for (const char* f : kUnwritten) t->set(f, 42);
        headless::Store(path).write(Value(t), 1.3);
    }
    for (bool on : {true, false}) {
        SCOPED_TRACE(on ? "set" : "cleared");
        // Keeps the numbers of the two passes apart: the 32 number fields get 101 to 132 in the
        // first pass and 201 to 232 in the second. The second pass starts from the first one's
        // record, so a field that was not written again would show its old number.
        double base = on ? 100 : 200;
        {
            HeadlessGame a(opts());
            a.Boot();
            auto& g = a.logic().global();
            for (const auto& f : FlagFields()) f.at(g) = on;
            double n = base;
            // A different number for each field, so that two fields swapped on the way are
            // noticed.
            for (const auto& f : NumberFields()) f.at(g) = ++n;
            // The half shows that gold is not rounded between the save and the load.
            g.setGold(base + 50.5);
            g.setDiamond(base + 7);
            // In the second pass the pet's mark is saved as not given, which makes the next boot
            // hand out the starting pet. The checks on pet4, the summoned pet's name and the mark
            // itself allow for that.
            g.g_bGivePet = on;
            g.g_bFirstClickStartBtn = !on;
            g.g_CurSummonPetName = on ? "snake" : "none";
            // Neither pass uses 0, the value a game falls back to, so a difficulty that was not
            // restored cannot pass unnoticed.
            a.logic().module<GameEntry>().SetGameDifficulty(on ? 1 : 2);
            n = base;
            for (const auto& [field, pet, grade] : PetFields()) {
                if (grade) a.host().pets().SetPetGrade(pet, ++n);
                else a.host().pets().SetPetLp(pet, ++n);
            }
            a.logic().module<SaveData>().Save();
        }
        // Looks at the raw record before another game boots on it, since that boot may save and
        // change it. Copy fields must hold a flag, the other rules a number.
        for (const auto& f : FlagFields()) {
            SCOPED_TRACE(f.name);
            EXPECT_EQ(stored(f.name), f.rule == By::Copy ? Value(on) : Value(on ? 1 : 0));
        }
        for (const char* f : kUnwritten) EXPECT_EQ(stored(f), Value(42)) << f;
        // These four slots must be absent from a saved record, which is something other than being
        // kept at an old value like the fields above.
        for (int i = 7; i <= 10; ++i) EXPECT_TRUE(stored(("m_data" + std::to_string(i)).c_str()).isNil()) << i;
        EXPECT_EQ(stored("m_bFistRun"), Value(false));
        EXPECT_EQ(stored("m_data46"), Value(on ? 1 : 2));

        HeadlessGame b(opts());
        b.Boot();
        auto& g = b.logic().global();
        for (const auto& f : FlagFields()) EXPECT_EQ(f.at(g), on) << f.name;
        double n = base;
        for (const auto& f : NumberFields()) EXPECT_EQ(f.at(g), ++n) << f.name;
        n = base;
        // A record that has not had the starting pet gets it at this boot, fed 15.
        for (const auto& [field, pet, grade] : PetFields()) {
            ++n;
            // In the second pass the boot above has given pet4 and saved, so the record may no
            // longer hold what the first game wrote for it. The other pets' fields are untouched
            // by that.
            if (on || std::string_view(pet) != "pet4") {
                EXPECT_EQ(stored(field), Value(n)) << field;
            }
            // The friendliness of pet4 is the seventh row, so it is stored as 207 in the second
            // pass; feeding adds 15 and caps the sum, and min(222, 100) gives 100. Pets that are
            // not fed keep their numbers, even those above 100.
            const double fed = !on && !grade && std::string_view(pet) == "pet4" ? std::min(n + 15, 100.0) : n;
            EXPECT_EQ(grade ? b.host().pets().GetPetGrade(pet) : b.host().pets().GetPetLp(pet), fed) << field;
        }
        // True in both passes: restored in the first, set by handing out the pet in the second.
        // For the same reason the saved name "none" gives way to pet4 below.
        EXPECT_TRUE(g.g_bGivePet);
        EXPECT_EQ(g.g_bFirstClickStartBtn, !on);
        EXPECT_EQ(g.g_CurSummonPetName, on ? "snake" : "pet4");
        EXPECT_EQ(b.logic().module<GameEntry>().GetGameDifficulty(), on ? 1 : 2);
        b.Frames(3);  // the money check keeps what was restored
        EXPECT_EQ(g.GetGold(), base + 50.5);
        EXPECT_EQ(g.GetDiamond(), base + 7);
    }
}

// A stored number that is neither 0 nor 1 reads by the slot's rule.
TEST_F(Record, OddSlotValuesReadByTheirRule) {
    // 2 lies beyond the usual 1, -1 separates Nonzero from Positive, and 0.5 would turn into 0
    // under a rule that cut off the fraction.
    for (double v : {2.0, -1.0, 0.5}) {
        SCOPED_TRACE(FormatNumber(v));
        auto t = std::make_shared<Table>();
        t->set("m_bFistRun", false);
        for (const auto& f : FlagFields())
            if (f.rule != By::Copy) t->set(f.name, v);
        // Copy fields are left out of this record: they hold flags, and the record check refuses a
        // number where a flag belongs.
        headless::Store(path).write(Value(t), 1.3);
        HeadlessGame g(opts());
        g.Boot();
        for (const auto& f : FlagFields()) {
            if (f.rule == By::Copy) continue;
            // For 2 and 0.5 both Nonzero and Positive give true, for -1 Nonzero alone. One and
            // OneOrZero expect false for all three; with OneOrZero that is the fresh game's false
            // left in place.
            bool want = f.rule == By::Nonzero ? true : f.rule == By::Positive ? v > 0 : false;
            EXPECT_EQ(f.at(g.logic().global()), want) << f.name;
        }
    }
}

// Mixes values that a save would not write with pairs of fields that reach the same achievement,
// then saves again to see what becomes of them.
TEST_F(Record, StoredSlotValuesReadByTheirRule) {
    store({{"m_data15", 2},      // one-or-zero: leaves the default
           {"m_data2", 2},       // nonzero
           {"m_data35", 2},      // positive
           {"m_data53", 2},      // one
           {"m_achv_challenge", true}, {"m_data59", 0},   // the numbered slot wins
           {"m_achv_fullstart", false}, {"m_data56", 1},
           {"m_data20", 1}, {"m_data97", 2},               // reserved
           {"m_data21", 40}, {"m_data46", 7}, {"m_data7", 5}});
    HeadlessGame g(opts());
    g.Boot();
    auto& gl = g.logic().global();
    EXPECT_FALSE(gl.g_bChlWin[1]);
    EXPECT_TRUE(gl.g_bIceUnlocked);
    EXPECT_TRUE(gl.g_bTrapTeach);
    EXPECT_FALSE(gl.g_achvInfo[ACHV_ESCAPE_1]);
    // m_achv_challenge said true, but m_data59 holds 0 and has the last word. The next line is the
    // opposite case: false in the named field, 1 in m_data56, and the result is true.
    EXPECT_FALSE(gl.g_achvInfo[ACHV_CHALLEGE_1]);
    EXPECT_TRUE(gl.g_achvInfo[ACHV_FULLSTART]);
    EXPECT_EQ(g.host().pets().GetPetLp("pet1"), 40);
    // 7 is out of range and falls back to 0, with the journal line below as the trace of it.
    EXPECT_EQ(g.logic().module<GameEntry>().GetGameDifficulty(), 0);
    EXPECT_TRUE(g.journal().contains("print", "restored difficulty 7 is no difficulty; normal is used"));
    g.logic().module<SaveData>().Save();
    // What the new save makes of the odd slots: m_data20 keeps its 1, m_data97 goes from 2 to 0,
    // m_data7 loses its 5 altogether, and m_data15 goes from 2 to 0 because its global stayed
    // false.
    EXPECT_EQ(stored("m_data20"), Value(1));
    EXPECT_EQ(stored("m_data97"), Value(0));
    EXPECT_TRUE(stored("m_data7").isNil());
    EXPECT_EQ(stored("m_data15"), Value(0));
}

// A record may lack fields, and the load must pass over those instead of reading nil as false or
// 0.
TEST_F(Record, MissingFieldsKeepTheFreshGameValues) {
    store({{"m_unlockNum", 3}, {"m_gold", 250}});
    HeadlessGame g(opts());
    g.Boot();
    auto& gl = g.logic().global();
    EXPECT_EQ(gl.g_unlockNum, 3);
    EXPECT_EQ(gl.GetGold(), 250);
    // The values from here on are not zero or false, so a missing field that was read as nil would
    // show.
    EXPECT_TRUE(gl.g_bAutoAtk);
    EXPECT_EQ(gl.g_resetTimes, 1);
    EXPECT_EQ(gl.g_unlockNum2, 1);
    EXPECT_EQ(gl.g_unlockNum3, 1);
    // Without the mark the starting pet is given at this boot.
    EXPECT_TRUE(gl.g_bGivePet);
    EXPECT_EQ(gl.g_CurSummonPetName, "pet4");
    EXPECT_TRUE(gl.g_bFirstClickStartBtn);
    EXPECT_FALSE(gl.g_bFistRun);
}

// The first save is the starting pet's, as the layout loads, after the market has
// handed out the starting bag.
TEST_F(Record, AFreshRecordStaysFirstRunUntilTheFirstSave) {
    HeadlessGame g(opts());
    g.Boot();
    // Already false after the boot, although the journal below tells of a first run: the save made
    // during the boot has ended it.
    EXPECT_FALSE(g.logic().global().g_bFistRun);
    EXPECT_TRUE(g.journal().contains("print", "this is the fist run"));
    EXPECT_EQ(g.host().items().GetItemNum("drug", "petfood2"), 2);
    EXPECT_EQ(stored("m_bFistRun"), Value(false));
    EXPECT_EQ(stored("m_data99"), Value(true));
    g.Frames(2);  // the start menu's LoadOver saves
    EXPECT_EQ(stored("m_bFistRun"), Value(false));
    EXPECT_EQ(stored("m_bAutoAtk"), Value(true));
}

// Records of older versions loaded by a 1.3 game. A migrated grade brings grade - 1 player points
// and twice as many common points: grade 22 gives 21 and 42, grade 6 gives 5 and 10, grade 2 gives
// 1 and 2. Version 1.2 changes neither grade nor points, and an unlock count of 15 becomes 16 from
// version 1 but stays 15 from 1.2.
TEST_F(Record, MigrationBranches) {
    struct Case {
        double version, unlock;
        double count, grade;  // grade 0: not set
        bool tutorialsDone;
    } cases[] = {{1, 15, 16, 22, true}, {1.1, 5, 5, 6, false}, {1, 2, 2, 2, false}, {1.2, 15, 15, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(FormatNumber(c.version) + " / " + FormatNumber(c.unlock));
        store({{"m_unlockNum", c.unlock}}, c.version);
        HeadlessGame g(opts());
        // Set before the boot as a mark: none of the migrated cases ends at 9 points, so a 9
        // afterwards means that the talents were left alone.
        g.host().talents().SetPlayerPoint(9);
        g.Boot();
        auto& gl = g.logic().global();
        EXPECT_EQ(gl.g_unlockNum, c.count);
        // Holds for all the cases, also for 1.2, whose grade is not touched.
        EXPECT_TRUE(gl.g_bOnVersionUpdate);
        EXPECT_EQ(g.journal().count("print", "end init save data"), 1u);  // Load skipped its own copy
        if (c.grade > 0) {
            EXPECT_EQ(g.host().world().GetPlayer().GetCurGrade(), c.grade);
            EXPECT_EQ(g.host().talents().GetPlayerPoint(), c.grade - 1);
            EXPECT_EQ(g.host().talents().GetCommonPoint(), (c.grade - 1) * 2);
        } else {
            EXPECT_EQ(g.host().talents().GetPlayerPoint(), 9);
        }
        EXPECT_EQ(gl.g_bDrugTeach, c.tutorialsDone);
        EXPECT_EQ(gl.g_drugTeachNum, c.tutorialsDone ? 5 : 0);
        EXPECT_EQ(g.logic().module<ui::uiglobal>().GetOldVersion(), c.version);
    }
}

// Called at any other time it would put the record over the running game and
// reset the player's grade and talent points.
TEST_F(Record, MigrationOutsideTheLoadIsIgnored) {
    // The record and the running game are made to differ, 100 gold against 900 and 5 unlocked
    // against 9, so a record put over the game would be seen at once.
    store({{"m_unlockNum", 5}, {"m_gold", 100}});
    HeadlessGame g(opts());
    g.Boot();
    auto& gl = g.logic().global();
    gl.setGold(900);
    gl.g_unlockNum = 9;
    g.host().talents().SetPlayerPoint(30);
    // The old and the new version, a pair that would migrate if it came during the load.
    Value a[] = {1, 1.3};
    g.logic().CallFunction("OnVersionUpdate", a);
    EXPECT_EQ(gl.GetGold(), 900);
    EXPECT_EQ(gl.g_unlockNum, 9);
    EXPECT_EQ(g.host().talents().GetPlayerPoint(), 30);
    EXPECT_TRUE(g.journal().contains("print", "OnVersionUpdate outside the record's load is ignored"));
}

// A written record that lost its first-run mark is still the player's progress.
TEST_F(Record, ARecordWithoutItsFirstRunMarkIsRestored) {
    // Built by hand because store() would add the very mark that has to be missing.
    auto t = std::make_shared<Table>();
    t->set("m_unlockNum", 6);
    t->set("m_gold", 300);
    headless::Store(path).write(Value(t), 1.3);
    HeadlessGame g(opts());
    g.Boot();
    EXPECT_EQ(g.logic().global().g_unlockNum, 6);
    EXPECT_EQ(g.logic().global().GetGold(), 300);
    EXPECT_FALSE(g.journal().contains("print", "this is the fist run"));
}

// What the host's managers keep and what the logic keeps, saved in the middle of a
// level (the pet's summon saves) and read by the next start of the program.
TEST_F(Record, AMidLevelSaveComesBackWhole) {
    // Declared outside the block because the abilities are partly drawn at random: the expected
    // rows have to be read from the first game and kept until the second one has loaded.
    std::vector<PetAbilityRow> abilities;
    {
        HeadlessGame a(opts());
        a.Boot();
        ASSERT_TRUE(EnterFirstAcademyLevel(a));
        auto& h = a.host().host();
        auto& gl = a.logic().global();
        h.items().AddItem("pet", "pet3");
        h.items().SetItemNum("drug", "item_fire_stone", 4);
        h.items().SetLevleGrade(1, 3, 2, 5);
        h.talents().SetCommonPoint(6);
        h.talents().SetPlayerPoint(2);
        h.pets().AddEgg(2, 4);
        h.pets().SetPetLp("pet3", 33);
        h.pets().SetPetGrade("pet3", 4);
        Pet* pet = h.pets().GetPetTable("pet3");
        ASSERT_NE(pet, nullptr);
        pet->SetBaseAbility(7, 0.1, 0.3);
        pet->AppendRanHideAbility();
        for (const auto& r : a.host().pets().pet("pet3").abilities()) abilities.push_back({r.id, r.value});
        PropertyItem* trap = h.property().GetPropertyTable("trap", "trap1");
        ASSERT_NE(trap, nullptr);
        trap->SetLevel(2);
        a.host().world().player().SetCurGrade(9);
        a.host().world().player().exp = 5;
        gl.setGold(1234);
        // Has to stay after all the settings above: the summon is what saves here, and a value set
        // later would not be in the record.
        a.host().world().GetPlayer().SummonPet("pet3");  // saves
        a.Frames(5);
    }
    HeadlessGame b(opts());
    b.Boot();
    auto& h = b.host().host();
    EXPECT_EQ(h.items().GetItemNum("pet", "pet3"), 1);
    EXPECT_EQ(h.items().GetItemNum("drug", "item_fire_stone"), 4);
    EXPECT_EQ(h.items().GetLevleGrade(1, 3, 2), 5);
    // 6 and 2 are the points as they were set. Worked out from grade 9 by the migration's rule
    // they would be 16 and 8, so these lines also show that no migration ran.
    EXPECT_EQ(h.talents().GetCommonPoint(), 6);
    EXPECT_EQ(h.talents().GetPlayerPoint(), 2);
    EXPECT_EQ(h.pets().GetEggNum(2), 4);
    EXPECT_EQ(h.pets().GetPetLp("pet3"), 33);
    EXPECT_EQ(h.pets().GetPetGrade("pet3"), 4);
    std::vector<PetAbilityRow> back;
    for (const auto& r : b.host().pets().pet("pet3").abilities()) back.push_back({r.id, r.value});
    EXPECT_EQ(back, abilities);
    PropertyItem* trap = h.property().GetPropertyTable("trap", "trap1");
    ASSERT_NE(trap, nullptr);
    EXPECT_EQ(trap->GetLevel(), 2);
    EXPECT_EQ(b.host().world().player().GetCurGrade(), 9);
    EXPECT_EQ(b.host().world().player().exp, 5);
    EXPECT_EQ(b.logic().global().GetGold(), 1234);
    // The pet saved as summoned comes out again when the next level starts.
    ASSERT_TRUE(EnterFirstAcademyLevel(b));
    EXPECT_EQ(b.host().world().GetPlayer().GetCurPetName(), "pet3");
}

// One text is a record cut off in the middle, the other no JSON at all. Both must lead to a fresh
// game, one message, and the damaged text kept under another name.
TEST_F(Record, ADamagedFileIsSetAsideAndTheGameStartsFresh) {
    for (const char* text : {"{\"version\": 1.3, \"record\": {\"m_go", "not json at all"}) {
        SCOPED_TRACE(text);
        // Removes what the previous text left behind; otherwise its set-aside copy could be found
        // by the search below.
        folder.Clear();
        // The stream is a temporary, so the file is written out and closed at the end of this
        // statement, before the game opens it.
        std::ofstream(path) << text;
        HeadlessGame g(opts());
        g.Boot();
        EXPECT_EQ(g.logic().global().GetGold(), 0);
        EXPECT_EQ(g.logic().global().g_unlockNum, 1);
        size_t lines = 0;
        for (const auto& p : g.journal().of("print")) lines += p.find("could not be read") != std::string::npos;
        EXPECT_EQ(lines, 1u);
        bool aside = false;
        for (const auto& e : fs::directory_iterator(dir)) {
            if (e.path().filename().string().starts_with("record.json.damaged")) {
                std::ifstream in(e.path());
                std::string kept((std::istreambuf_iterator<char>(in)), {});
                // The name is not enough: the copy must hold the damaged text unchanged.
                aside = kept == text;
            }
        }
        EXPECT_TRUE(aside);
    }
}

// The fill passes over a field of the wrong type, so the store must not take such a
// record for the player's: the check names the field, and the game goes on from the
// previous generation.
TEST_F(Record, AFieldOfTheWrongTypeMakesTheRecordDamaged) {
    // Not booted: CheckRecord is called on the logic directly and needs no running game.
    HeadlessGame g(opts());
    // Unlike store(), adds no first-run mark, so the empty case below is truly empty and each
    // refusal comes from the one field named.
    const auto rec = [](std::initializer_list<std::pair<const char*, Value>> fields) {
        auto t = std::make_shared<Table>();
        for (const auto& [k, v] : fields) t->set(k, v);
        return Value(t);
    };
    const struct {
        Value record;
        const char* why;  // empty: the record is the game's
    } cases[] = {
        {rec({{"m_gold", 10}, {"m_bFistRun", false}, {"m_data99", true}, {"m_data103", "pet1"}, {"m_data104", 0}}), ""},
        {rec({}), ""},
        {rec({{"m_gold", "lots"}}), "field m_gold holds a text, not a number"},
        {rec({{"m_bFistRun", 0}}), "field m_bFistRun holds a number, not a flag"},
        {rec({{"m_data5", true}}), "field m_data5 holds a flag, not a number"},
        {rec({{"m_data103", false}}), "field m_data103 holds a flag, not a text or a number"},
        {rec({{"m_data7", Value::List({1})}}), "field m_data7 holds a table, not a number"},
        {rec({{"gold", "lots"}}), "none of its fields is one of the saved record's"},
    };
    // An empty record passes, while one with nothing but unknown names is refused. m_data103 takes
    // a text as well as a number, and its message says so.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(g.logic().CheckRecord(c.record), c.why);
    }
    // Two writes through the store make two generations, with 300 gold and then with 500.
    store({{"m_gold", 300}, {"m_unlockNum", 4}});
    store({{"m_gold", 500}, {"m_unlockNum", 5}});
    // Goes past the store and replaces the newest generation in place, so the one with 300 gold
    // and 4 unlocked is what remains to fall back on. The text is valid JSON, so it is the check
    // of the field types that must refuse it.
    std::ofstream(path) << R"({"version": 1.3, "record": {"m_bFistRun": false, "m_gold": "lots"}})";
    HeadlessGame b(opts());
    b.Boot();
    b.Frames(3);
    EXPECT_EQ(b.logic().global().GetGold(), 300);
    EXPECT_EQ(b.logic().global().g_unlockNum, 4);
    // One notice in all, and it carries the reason given by the check.
    ASSERT_EQ(b.journal().notices().size(), 1u);
    EXPECT_NE(b.journal().notices()[0].text.find("(field m_gold holds a text, not a number)"), std::string::npos);
}

}  // namespace
}  // namespace ck
