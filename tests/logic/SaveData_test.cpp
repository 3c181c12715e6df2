#include "logic/SaveData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "logic/GameEntry.h"
#include "logic/scripts/global.h"
#include "tests/support/headless_game.h"

namespace ck {
namespace {

namespace fs = std::filesystem;
using testing::HeadlessGame;

class Record : public ::testing::Test {
protected:
    std::string dir = (fs::temp_directory_path() / ("ck_save_" + std::to_string(::getpid()) + "_" +
                                                    ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                          .string();
    std::string path = dir + "/record.json";
    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    headless::HeadlessOptions opts(double version = 1.3) {
        headless::HeadlessOptions o;
        o.savePath = path;
        o.version = version;
        return o;
    }
    // A stored record written by a game of the given version, from named fields.
    void store(std::initializer_list<std::pair<const char*, Value>> fields, double version = 1.3) {
        auto t = std::make_shared<Table>();
        t->set("m_bFistRun", false);
        for (const auto& [k, v] : fields) t->set(k, v);
        headless::Store(path).write(Value(t), version);
    }
    Value stored(const char* field) { return headless::Store(path).read().record.asTable()->get(field); }
};

TEST_F(Record, EveryRuleSurvivesASaveAndALoad) {
    {
        HeadlessGame a(opts());
        a.Boot();
        auto& g = a.logic().global();
        g.g_bMovePrompt = true;                // copy
        g.g_bAutoAtk = false;                  // copy
        g.SetUnlockNum(5, 0);                  // copy, then the walk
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
        a.logic().gameEntry().SetGameDifficulty(2);
        a.host().pets().SetPetLp("snake", 30);  // pet
        a.host().pets().SetPetGrade("pet4", 3);
        a.logic().saveData().Save();
    }
    HeadlessGame b(opts());
    b.Boot();
    auto& g = b.logic().global();
    EXPECT_TRUE(g.g_bMovePrompt);
    EXPECT_FALSE(g.g_bAutoAtk);
    EXPECT_EQ(g.g_unlockNum, 5);
    EXPECT_FALSE(g.g_lockInfo[2][2]);
    EXPECT_TRUE(g.g_lockInfo[2][3]);
    EXPECT_EQ(g.g_unlockNum2, 4);
    EXPECT_FALSE(g.g_lockInfo2[2][1]);
    EXPECT_EQ(g.g_totalKill, 12);
    EXPECT_EQ(g.STAFF_LV2, 2);
    EXPECT_TRUE(g.g_achvInfo[ACHV_COMBO_LV1]);
    EXPECT_EQ(g.g_radirezaScore, 99.5);
    EXPECT_TRUE(g.g_bIceUnlocked);
    EXPECT_TRUE(g.g_bChlWin[3]);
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
    EXPECT_EQ(b.logic().gameEntry().GetGameDifficulty(), 2);
    EXPECT_TRUE(b.journal().contains("loadxml", "2 data/data_character.xml"));
    EXPECT_EQ(b.host().pets().GetPetLp("snake"), 30);
    EXPECT_EQ(b.host().pets().GetPetGrade("pet4"), 3);
    // The amounts and their shadows came back together.
    b.Frames(3);
    EXPECT_EQ(g.GetGold(), 5000);
    EXPECT_EQ(g.GetDiamond(), 7);
}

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
    EXPECT_FALSE(gl.g_achvInfo[ACHV_CHALLEGE_1]);
    EXPECT_TRUE(gl.g_achvInfo[ACHV_FULLSTART]);
    EXPECT_EQ(g.host().pets().GetPetLp("pet1"), 40);
    EXPECT_EQ(g.logic().gameEntry().GetGameDifficulty(), 0);
    EXPECT_TRUE(g.journal().contains("print", "restored difficulty 7 is no difficulty; normal is used"));
    g.logic().saveData().Save();
    EXPECT_EQ(stored("m_data20"), Value(1));
    EXPECT_EQ(stored("m_data97"), Value(0));
    EXPECT_TRUE(stored("m_data7").isNil());
    EXPECT_EQ(stored("m_data15"), Value(0));
}

TEST_F(Record, MissingFieldsKeepTheFreshGameValues) {
    store({{"m_unlockNum", 3}, {"m_gold", 250}});
    HeadlessGame g(opts());
    g.Boot();
    auto& gl = g.logic().global();
    EXPECT_EQ(gl.g_unlockNum, 3);
    EXPECT_EQ(gl.GetGold(), 250);
    EXPECT_TRUE(gl.g_bAutoAtk);
    EXPECT_EQ(gl.g_resetTimes, 1);
    EXPECT_EQ(gl.g_unlockNum2, 1);
    EXPECT_EQ(gl.g_unlockNum3, 1);
    EXPECT_FALSE(gl.g_bGivePet);
    EXPECT_EQ(gl.g_CurSummonPetName, "none");
    EXPECT_TRUE(gl.g_bFirstClickStartBtn);
    EXPECT_FALSE(gl.g_bFistRun);
}

TEST_F(Record, AFreshRecordStaysFirstRunUntilTheFirstSave) {
    HeadlessGame g(opts());
    g.Boot();
    EXPECT_FALSE(g.logic().global().g_bFistRun);
    EXPECT_TRUE(g.logic().saveData().m_bFistRun);
    EXPECT_TRUE(g.journal().contains("print", "this is the fist run"));
    EXPECT_FALSE(fs::exists(path));
    g.Frames(2);  // the start menu's LoadOver saves
    EXPECT_EQ(stored("m_bFistRun"), Value(false));
    EXPECT_EQ(stored("m_bAutoAtk"), Value(true));
}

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
        g.host().talents().SetPlayerPoint(9);
        g.Boot();
        auto& gl = g.logic().global();
        EXPECT_EQ(gl.g_unlockNum, c.count);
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
    }
}

TEST_F(Record, ADamagedFileIsSetAsideAndTheGameStartsFresh) {
    for (const char* text : {"{\"version\": 1.3, \"record\": {\"m_go", "not json at all"}) {
        SCOPED_TRACE(text);
        SetUp();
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
                aside = kept == text;
            }
        }
        EXPECT_TRUE(aside);
    }
}

}  // namespace
}  // namespace ck
