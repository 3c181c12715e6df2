// LevelPlay itself: the starting record, the result line, the limit, what it refuses, and
// the tutor's road through the day town on one record. The table of every level's outcome
// is the play matrix (tests/playthrough).
#include "cli/play.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>
#include <functional>
#include <string>
#include <vector>

#include "logic/core/game.h"
#include "logic/scripts/global.h"
#include "logic/scripts/levels/level_table.h"
#include "tests/support/headless_game.h"
#include "tests/support/record_folder.h"

namespace ck {
namespace {

using play::Outcome;

struct Played {
    explicit Played(play::PlayOptions o, uint64_t seed = 1, std::string save = "")
        : g(Seeded(seed, std::move(save))), run(g.host(), g.logic(), std::move(o)) {}
    static headless::HeadlessOptions Seeded(uint64_t seed, std::string save = "") {
        headless::HeadlessOptions h;
        h.seed = seed;
        h.savePath = std::move(save);
        return h;
    }
    testing::HeadlessGame g;
    play::LevelPlay run;
};

// A camera show: nothing defends the crystal, the first academy's never ends, and every
// agent plays it as idle, so all three give one outcome and one journal.
TEST(LevelPlay, CameraShowsEndAlikeForEveryAgent) {
    struct Show {
        double scene;
        Outcome outcome;
    };
    for (const Show& show : {Show{2, Outcome::Timeout}, Show{3, Outcome::CrystalDefeat},
                             Show{4, Outcome::CrystalDefeat}, Show{6, Outcome::CrystalDefeat}}) {
        SCOPED_TRACE(show.scene);
        std::optional<uint64_t> hash;
        for (const char* agent : {"idle", "defender", "quitter"}) {
            SCOPED_TRACE(agent);
            Played p({.scene = show.scene, .level = -3, .agent = agent});
            const play::PlayResult r = p.run.Run();
            EXPECT_EQ(r.outcome, show.outcome) << play::FormatResult(r);
            EXPECT_EQ(r.kills, 0);
            if (!hash) hash = r.hash;
            EXPECT_EQ(r.hash, *hash);
        }
    }
}

// The day town's story levels played in turn by the tutor on one record, which the first
// academy map's three levels have left at unlock count 4.
class DayTownTutor : public ::testing::Test {
protected:
    testing::RecordFolder folder;

    // The record the first academy map's three tutor runs leave.
    void StartRecord() {
        for (double level : {1.0, 2.0, 3.0}) {
            Played p({.scene = 2, .level = level, .agent = "tutor"}, 1, folder.path());
            const play::PlayResult r = p.run.Run();
            ASSERT_EQ(r.outcome, Outcome::Victory) << "first academy " << level << ": " << play::FormatResult(r);
        }
        ASSERT_EQ(Saved().g_unlockNum, 4);
    }
    struct Run {
        play::PlayResult result;
        std::vector<std::string> analytics;  // "tutorial_step" values and more
        std::vector<std::string> lessons;    // the drawer lessons asked for, in order
    };
    Run Play(double level, const char* agent = "tutor", uint64_t seed = 1,
             const std::function<void(scripts::global&)>& before = {}) {
        Played p({.scene = 3, .level = level, .agent = agent}, seed, folder.path());
        EXPECT_TRUE(p.run.Boot()) << p.run.error();
        if (before) before(p.g.logic().global());
        p.run.Enter();
        Run r;
        r.result = p.run.PlayToEnd();
        for (const auto& l : p.g.journal().lines()) {
            if (l.kind == "analytics" && l.text.starts_with("tutorial_step ")) r.analytics.push_back(l.text.substr(14));
            if (l.kind == "route" && l.text.starts_with("playerteach_ui.DrugTeach(")) r.lessons.push_back(l.text);
        }
        EXPECT_TRUE(p.g.host().journal().errors().empty());
        return r;
    }
    struct Flags {
        double g_unlockNum;
        bool g_bTrapTeach, g_bRewardWand1, g_bDrugTeach, g_bRewardPet1;
        double g_drugTeachNum;
    };
    // What the record holds, as the next start reads it.
    Flags Saved() {
        testing::HeadlessGame g(Played::Seeded(1, folder.path()));
        g.Boot();
        const scripts::global& gl = g.logic().global();
        return {gl.g_unlockNum, gl.g_bTrapTeach, gl.g_bRewardWand1, gl.g_bDrugTeach, gl.g_bRewardPet1, gl.g_drugTeachNum};
    }
};

TEST_F(DayTownTutor, PlaysTheThreeLessonsAndTheRecordKeepsWhatTheyTaught) {
    StartRecord();
    Run one = Play(1);
    EXPECT_EQ(one.result.outcome, Outcome::Victory) << play::FormatResult(one.result);
    EXPECT_EQ(Saved().g_unlockNum, 5);

    Run two = Play(2);
    EXPECT_EQ(two.result.outcome, Outcome::Victory) << play::FormatResult(two.result);
    EXPECT_EQ(two.analytics, (std::vector<std::string>{"step_trap", "step_staff_2"}));
    {
        const Flags gl = Saved();
        EXPECT_EQ(gl.g_unlockNum, 6);
        EXPECT_TRUE(gl.g_bTrapTeach);
        EXPECT_TRUE(gl.g_bRewardWand1);
    }

    Run three = Play(3);
    EXPECT_EQ(three.result.outcome, Outcome::Victory) << play::FormatResult(three.result);
    EXPECT_EQ(three.analytics, (std::vector<std::string>{"step_pot", "step_egg"}));
    EXPECT_EQ(three.lessons, (std::vector<std::string>{"playerteach_ui.DrugTeach(wp,lp,7)",
                                                        "playerteach_ui.DrugTeach(wp,lp,6)",
                                                        "playerteach_ui.DrugTeach(wp,lp,8)"}));
    {
        const Flags gl = Saved();
        EXPECT_EQ(gl.g_unlockNum, 7);
        EXPECT_TRUE(gl.g_bDrugTeach);
        EXPECT_TRUE(gl.g_bRewardPet1);
        EXPECT_TRUE(gl.g_drugTeachNum == 4 || gl.g_drugTeachNum == 5) << gl.g_drugTeachNum;
    }

    // Replays on that record run without their sequences.
    for (double level : {1.0, 2.0, 3.0}) {
        SCOPED_TRACE(level);
        Run again = Play(level);
        EXPECT_EQ(again.result.outcome, Outcome::Victory) << play::FormatResult(again.result);
        EXPECT_TRUE(again.analytics.empty());
        EXPECT_TRUE(again.lessons.empty());
    }
}

// The sand glass is taught only to a player who comes near the tenth archer.
TEST_F(DayTownTutor, KillingTheArchersFirstLeavesOutTheSandGlass) {
    StartRecord();
    Run three = Play(3, "tutor-clear", 1, [](scripts::global& gl) {
        gl.SetUnlockNum(6, 0);
        gl.g_bTrapTeach = true;
    });
    EXPECT_EQ(three.result.outcome, Outcome::Victory) << play::FormatResult(three.result);
    EXPECT_EQ(three.lessons, (std::vector<std::string>{"playerteach_ui.DrugTeach(wp,lp,7)",
                                                        "playerteach_ui.DrugTeach(wp,lp,6)"}));
    EXPECT_EQ(three.analytics, (std::vector<std::string>{"step_pot", "step_egg"}));
    EXPECT_EQ(Saved().g_drugTeachNum, 2);
}

// A level 2 played with the unlock count past it still teaches the traps while they are
// untaught, but drops no staff.
TEST_F(DayTownTutor, TheTrapLessonFollowsItsOwnFlag) {
    StartRecord();
    Run two = Play(2, "tutor", 1, [](scripts::global& gl) { gl.SetUnlockNum(6, 0); });
    EXPECT_EQ(two.result.outcome, Outcome::Victory) << play::FormatResult(two.result);
    EXPECT_EQ(two.analytics, (std::vector<std::string>{"step_trap"}));
    EXPECT_FALSE(Saved().g_bRewardWand1);
}

// Without a record file the tutor starts fresh and plays the opening tutorial; any other
// agent starts taught and plays the level plain; with a file the run names the file.
TEST(LevelPlay, TheStartingRecordFollowsTheAgentAndTheFile) {
    struct Case {
        const char* agent;
        bool file;
        play::StartRecord record;
        bool tutorial;
    } cases[] = {
        {"tutor", false, play::StartRecord::Fresh, true},
        {"tutor-clear", false, play::StartRecord::Fresh, true},
        {"defender", false, play::StartRecord::Taught, false},
        {"defender", true, play::StartRecord::File, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.agent) + (c.file ? " with a file" : ""));
        testing::RecordFolder folder;
        headless::HeadlessOptions h;
        if (c.file) h.savePath = folder.path();
        testing::HeadlessGame g(h);
        play::LevelPlay run(g.host(), g.logic(), {.scene = 2, .level = 1, .agent = c.agent, .limit = 60});
        const play::PlayResult r = run.Run();
        EXPECT_EQ(r.record, c.record);
        EXPECT_NE(play::FormatResult(r).find(" record=" + std::string(play::StartRecordName(c.record)) + " hash="),
                  std::string::npos);
        EXPECT_EQ(g.journal().count("text", "prompt.BackGround = \"{teach_protection}\"") > 0, c.tutorial);
        if (c.record == play::StartRecord::Taught) {
            auto& gl = g.logic().global();
            EXPECT_TRUE(gl.g_bIceUnlocked && gl.g_bTrapTeach && gl.g_bDrugTeach && gl.g_bRewardPet1 && gl.g_bTraModeTeached);
            EXPECT_EQ(gl.g_numIsTeachEnchant + gl.g_numIsTeachDt + gl.g_numIsTeachFeed, 3);
            EXPECT_EQ(gl.g_unlockNum, 7);
        }
    }
}

// A challenge starts the other agents from a record with the map won: its story levels graded
// at the difficulty played, the next map's first level open and gold brought along.
TEST(LevelPlay, AChallengeStartsFromTheChallengersRecord) {
    EXPECT_EQ(play::DefaultRecord("defender", false, 0), play::StartRecord::Challenger);
    EXPECT_EQ(play::DefaultRecord("idle", false, 1), play::StartRecord::Taught);
    EXPECT_EQ(play::DefaultRecord("tutor", false, 0), play::StartRecord::Fresh);
    EXPECT_EQ(play::DefaultRecord("quitter", true, 0), play::StartRecord::File);
    EXPECT_EQ(play::StartRecordName(play::StartRecord::Challenger), "challenger");
    // The tutor comes to the first academy's later levels with what the earlier ones gave.
    EXPECT_EQ(play::DefaultRecord("tutor", false, 1, 2), play::StartRecord::Fresh);
    EXPECT_EQ(play::DefaultRecord("tutor", false, 3, 2), play::StartRecord::Tutored);
    EXPECT_EQ(play::DefaultRecord("tutor-clear", false, 2, 3), play::StartRecord::Fresh);
    EXPECT_EQ(play::DefaultRecord("tutor", true, 2, 2), play::StartRecord::File);
    EXPECT_EQ(play::StartRecordName(play::StartRecord::Tutored), "tutored");
    Played p({.scene = 5, .level = 0, .difficulty = 2, .agent = "idle"});
    ASSERT_TRUE(p.run.Boot()) << p.run.error();
    auto& gl = p.g.logic().global();
    EXPECT_TRUE(gl.g_bIceUnlocked && gl.g_bTrapTeach && gl.g_bDrugTeach && gl.g_bRewardPet1 && gl.g_bTraModeTeached);
    EXPECT_EQ(*gl.unlockCount(2), 13);
    EXPECT_EQ(gl.g_unlockNum, 13);
    EXPECT_GE(gl.GetGold(), 12000);
    auto& items = p.g.host().items();
    for (double scene : {2.0, 5.0})
        for (double level : {1.0, 3.0}) EXPECT_EQ(items.GetLevleGrade(2, scene, level), 6) << scene << " " << level;
    EXPECT_EQ(items.GetLevleGrade(0, 5, 1), 0);
    p.run.Enter();
    const play::PlayResult r = p.run.PlayToEnd();
    EXPECT_NE(play::FormatResult(r).find(" record=challenger hash="), std::string::npos);
}

// The challenger's grade is the one the game gives a record with the map's story levels won
// and the next open; its player points go to the tower grades that grade opens (the second at
// 10, the third at 20), the rest a point at a time on the lower nodes; the common points wait.
TEST(LevelPlay, TheChallengersGradeAndTowerTalentsFollowTheLevelsWon) {
    struct Case {
        double scene, grade, towerGrades;
    } cases[] = {{2, 6, 1}, {3, 10, 2}, {5, 20, 3}, {6, 22, 3}};
    static constexpr const char* kGrades[] = {"Grade1", "Grade2", "Grade3"};
    for (const Case& c : cases) {
        SCOPED_TRACE("scene " + FormatNumber(c.scene));
        Played p({.scene = c.scene, .level = 0, .agent = "idle"});
        ASSERT_TRUE(p.run.Boot()) << p.run.error();
        EXPECT_EQ(p.g.host().world().player().grade, c.grade);
        auto& talents = p.g.host().talents();
        EXPECT_EQ(talents.GetPlayerCurRemainPoint(), 0);
        EXPECT_EQ(talents.GetCommonPoint(), (c.grade - 1) * 2);
        double spent = 0;
        for (const char* tower : {"FireTower", "IceTower", "ThunderTower"}) {
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(talents.GetCurPoint(tower, kGrades[i]), i < c.towerGrades ? 1 : 0) << tower << " " << i;
            for (const char* node : {"Grade1", "Grade2", "Grade3", "Atk_Speed", "Atk_Damage", "Atk_Range"})
                spent += talents.GetCurPoint(tower, node);
        }
        EXPECT_EQ(spent, c.grade - 1);
    }
}

TEST(LevelPlay, TheSameSeedPlaysTheSameGame) {
    auto hash = [](uint64_t seed) {
        Played p({.scene = 4, .level = 1, .agent = "idle"}, seed);
        return p.run.Run().hash;
    };
    EXPECT_EQ(hash(1), hash(1));
    EXPECT_NE(hash(1), hash(2));
}

// The last story level won moves the game on to the next difficulty; the result still
// counts the levels open at the difficulty played.
TEST(LevelPlay, TheUnlockCountIsTheDifficultyPlayed) {
    Played p({.scene = 6, .level = 3, .agent = "defender"});
    const play::PlayResult r = p.run.Run();
    ASSERT_EQ(r.outcome, Outcome::Victory) << play::FormatResult(r);
    EXPECT_EQ(r.unlocked, 16);
    EXPECT_EQ(p.g.logic().global().GetUnlockNum(1), Value(1.0));
}

// A menu scene loads as the scene list names it and runs to the limit: nothing to fight.
TEST(LevelPlay, AMenuSceneRunsToItsLimit) {
    Played p({.scene = 1, .level = 2, .agent = "idle", .limit = 60});
    const play::PlayResult r = p.run.Run();
    EXPECT_EQ(r.outcome, Outcome::Timeout) << play::FormatResult(r);
    EXPECT_EQ(p.g.host().level().loadedLevel, 2);
    EXPECT_EQ(r.kills, 0);
    EXPECT_FALSE(r.grade);
}

TEST(LevelPlay, ARunPastItsLimitEndsAsATimeout) {
    Played p({.scene = 4, .level = 1, .agent = "defender", .limit = 30});
    const play::PlayResult r = p.run.Run();
    EXPECT_EQ(r.outcome, Outcome::Timeout);
    EXPECT_FALSE(r.grade);
    EXPECT_NEAR(r.time, 30, 0.05);
}

TEST(LevelPlay, RefusesWhatIsNoLevelToPlay) {
    struct Bad {
        play::PlayOptions options;
        const char* error;
    } cases[] = {
        {{.scene = 4, .level = 4}, "no level 4 in scene 4"},
        {{.scene = 1, .level = 3}, "no level 3 in scene 1"},
        {{.scene = 4, .level = 1, .difficulty = 3}, "difficulty must be 0, 1 or 2, not 3"},
        {{.scene = 4, .level = 1, .agent = "hero"}, "no agent hero"},
    };
    for (const Bad& b : cases) {
        SCOPED_TRACE(b.error);
        Played p(b.options);
        EXPECT_FALSE(p.run.Boot());
        EXPECT_EQ(p.run.error(), b.error);
        EXPECT_EQ(p.g.host().level().loads, 0);
    }
}

TEST(LevelPlay, ResultLineNamesEveryFigure) {
    play::PlayResult r{Outcome::CrystalDefeat, 1, 134.04, 14, 250.5, 8, play::StartRecord::Taught, 0x4f5ca53bb48a3a6dULL};
    EXPECT_EQ(play::FormatResult(r), "outcome=defeat-crystal grade=1 time=134 kills=14 gold=250.5 unlocked=8 "
                                     "escaped=0 limit=0 record=taught hash=4f5ca53bb48a3a6d");
    r.escaped = 7;
    r.limit = 20;
    EXPECT_NE(play::FormatResult(r).find(" unlocked=8 escaped=7 limit=20 record=taught hash="), std::string::npos);
    r.outcome = Outcome::Timeout;
    r.grade.reset();
    EXPECT_EQ(play::FormatResult(r).substr(0, 30), "outcome=timeout grade=- time=1");
}

}  // namespace
}  // namespace ck
