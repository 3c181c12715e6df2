/*
 * Runs the talent data, the manager's callbacks and the game-data modifiers on a headless game,
 * and reads the outcome back from journalled routes and prints, the globals and the modifier map.
 * The larger tests are tables of cases, each run on a Talents fixture of its own, so points,
 * grades and ids set by one case do not reach the next. Where a talent is bought, the player's
 * grade and points are set first, because AddTalent checks the request against them. A refusal
 * shows as a printed line with the point totals unchanged.
 */
#include "logic/scripts/talentmgr.h"

#include <gtest/gtest.h>

#include <functional>

#include "headless/headless_host.h"
#include "logic/scripts/gamedatamgr.h"
#include "logic/scripts/global.h"
#include "logic/scripts/talent_tree.h"
#include "tests/logic/ui/uikit_fixture.h"

namespace ck {
namespace {

using namespace scripts;

// The manager answers the HUD's question through one of the two callbacks.
TEST(TalentManager, RemainingPointsAnswerTheHud) {
    // Points left in either pool are enough for the "Remain" route: {0, 2} takes it on common
    // points alone. Only {0, 0} gives the "Over" route.
    struct Case {
        double player, common;
        const char* route;
    } cases[] = {{0, 0, "fight.OnPlayerAndCommonPointOver(lp,wp,0)"},
                 {1, 0, "fight.OnPlayeOrCommonPointRemain(lp,wp,0)"},
                 {0, 2, "fight.OnPlayeOrCommonPointRemain(lp,wp,0)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.route);
        testing::HeadlessGame g;
        auto& talents = g.host().host().talents();
        talents.SetPlayerPoint(c.player);
        talents.SetCommonPoint(c.common);
        talents.IsPlayeOrCommonPointRemain();
        // The whole route list is compared, so a second callback, or both of them, would fail the
        // case as well as a wrong one.
        EXPECT_EQ(g.journal().of("route"), std::vector<std::string>{c.route});
    }
}

struct Talents : testing::UiKit {
    headless::HTalentTreeMgr& talents() { return host().talents(); }
    headless::HGameDataMgr& data() { return host().gameData(); }
    talentmgr& mgr() { return logic().module<talentmgr>(); }
    std::vector<std::string> prints() { return journal().of("print"); }
    // Gives -1 both for an id without modifiers and for a type not written, so a modifier written
    // as 0 can be told from a missing one. The count() test comes first because at() throws on an
    // absent key.
    double datum(const char* id, double type) {
        auto* m = data().modifiers(id);
        if (!m || !m->count(type)) return -1;
        return m->at(type);
    }
};

// The talent data, the manager's callbacks and the modifier update, case by case.
TEST(TalentManager, DataCallbacksAndModifiers) {
    // Each body gets its fixture as an argument instead of capturing one, which lets the loop at
    // the end build a new game per case.
    struct Case {
        const char* name;
        std::function<void(Talents&)> run;
    } cases[] = {
        {"percentage nodes",
         [](Talents&) {
             EXPECT_TRUE(IsPersentage("Atk_Speed"));
             EXPECT_TRUE(IsPersentage("Thunder_Critical"));
             EXPECT_FALSE(IsPersentage("Grade1"));
             EXPECT_FALSE(IsPersentage("Ejection_Times"));
             EXPECT_FALSE(IsPersentage("PlayerHpAdd"));  // outside the table
         }},
        {"Flame_Burning's rows",
         [](Talents& g) {
             auto& t = g.talents();
             // A row pairs a value with the player level it asks for: row 1 gives 5 from level 1,
             // row 2 gives 10 from level 5.
             EXPECT_EQ(t.GetTalentValue("FireTower", "Flame_Burning", 1), 5);
             EXPECT_EQ(t.GetPlayerLvDecisionByName("FireTower", "Flame_Burning", 1), 1);
             EXPECT_EQ(t.GetTalentValue("FireTower", "Flame_Burning", 2), 10);
             EXPECT_EQ(t.GetPlayerLvDecisionByName("FireTower", "Flame_Burning", 2), 5);
             EXPECT_EQ(t.GetTalentValue("FireTower", "Flame_Burning", 11), 420);
             EXPECT_EQ(t.GetTalentValue("FireTower", "Flame_Burning", 12), 420);
             EXPECT_EQ(t.GetTalentValue("FireTower", "Flame_Burning", 40), 420);  // past the rows: the last
             EXPECT_EQ(t.GetTalentValue("FireTower", "Flame_Burning", 0), 0);     // no row 0
             EXPECT_EQ(t.GetMaxPoint("FireTower", "Grade1"), 1);
             // The first point needs "Grade1"; the second only its level.
             g.host().items().InitPlayerGrade(5);
             // With grade 5 and points in hand, level and points are no obstacle, so the answers
             // below turn on "Grade1" alone.
             t.SetPlayerPoint(4);
             EXPECT_FALSE(t.BeDecisionSuccessByName("FireTower", "Flame_Burning", 1));
             t.AddTalent("FireTower", "Grade1", 1);
             EXPECT_TRUE(t.BeDecisionSuccessByName("FireTower", "Flame_Burning", 1));
             t.AddTalent("FireTower", "Flame_Burning", 1);
             // Reverting the category takes back "Grade1" together with the burning point, so the
             // first point is refused again.
             t.RevertTalent("FireTower");
             EXPECT_FALSE(t.BeDecisionSuccessByName("FireTower", "Flame_Burning", 1));
         }},
        {"CalalentGameData",
         [](Talents& g) { EXPECT_EQ(g.mgr().CalalentGameData("FireTower", "Flame_Burning", 2, 3, 1), 30); }},
        {"AddTalentSuccess with a grade",
         [](Talents& g) {
             // Emptied first, so the list compared below holds just what the callback adds. The
             // grade 2 ice node must both raise g_dt_ice_level to 2 and append "dt_ice_lv2".
             g.data().ids.clear();
             g.mgr().AddTalentSuccess(TT_Tower_Ice_Grade2, 1, 0);
             EXPECT_EQ(g.gl().g_dt_ice_level, 2);
             EXPECT_EQ(g.data().ids, std::vector<std::string>{"dt_ice_lv2"});
         }},
        {"AddTalentSuccess with another node only refreshes",
         [](Talents& g) {
             // A copy, not a reference, since it is compared with the live list after the call. A
             // speed node must leave ids and the fire level alone and only redraw the remaining
             // points, here the 3 set on the next line.
             const auto ids = g.data().ids;
             g.talents().SetPlayerPoint(3);
             g.mgr().AddTalentSuccess(TT_Tower_Fire_Speed, 1, 0);
             EXPECT_EQ(g.data().ids, ids);
             EXPECT_EQ(g.gl().g_dt_fire_level, 0);
             EXPECT_EQ(g.text("talenttree", "PlayerRemainPt"), "3");
         }},
        {"UpdateGameDataModifier(0) writes nothing",
         [](Talents& g) {
             // Counted before both calls, so one comparison covers 0 and a negative count: neither
             // may add a "gamedata" line.
             const size_t before = g.journal().of("gamedata").size();
             g.logic().module<gamedatamgr>().UpdateGameDataModifier(0);
             g.logic().module<gamedatamgr>().UpdateGameDataModifier(-3);
             EXPECT_EQ(g.journal().of("gamedata").size(), before);
         }},
        {"crystal is skipped and the loop goes on; node without points writes 0",
         [](Talents& g) {
             auto& d = g.data();
             // The order matters: "crystal" stands first and "ksr" between the fire ids. A loop
             // that stopped at "crystal" would leave both fire ids without data, and one that
             // stopped at "ksr" would leave out "dt_fire_lv2".
             d.ids = {"crystal", "dt_fire", "ksr", "dt_fire_lv2"};
             // Cleared so that the sizes below count this update's writes and nothing left from
             // the game's start.
             d.data.clear();
             g.logic().module<gamedatamgr>().UpdateGameDataModifier(4);
             EXPECT_EQ(d.data.count("crystal"), 0u);
             EXPECT_EQ(d.data["dt_fire"].size(), 2u);
             EXPECT_EQ(d.data["dt_fire_lv2"].size(), 5u);
             // No talent was bought, so each value is 0. Since datum() gives -1 for a missing
             // entry, 0 shows that the modifier was really written.
             EXPECT_EQ(g.datum("dt_fire", ADT_FIREBUFF_DPS), 0);
             EXPECT_EQ(g.datum("dt_fire_lv2", ADT_FIRE_ATK), 0);
             EXPECT_EQ(g.datum("dt_fire_lv2", ADT_FIRE_SPLITNUM), 0);
         }},
        {"the thunder ids take the critical-hit rate",
         [](Talents& g) {
             g.host().items().InitPlayerGrade(30);
             g.talents().SetPlayerPoint(29);
             g.talents().AddTalent("ThunderTower", "Grade1", 1);
             g.talents().AddTalent("ThunderTower", "Thunder_Critical", 1);
             g.talents().AddTalent("ThunderTower", "Thunder_Critical", 1);
             // Nothing here calls UpdateGameDataModifier: the values must arrive through AddTalent
             // itself. They are fractions, so a rate of 0.04 is 4 percent.
             EXPECT_DOUBLE_EQ(g.datum("dt_thunder", ADT_THUNDERBUFF_CRITICAL_HIT_DAMAGE), 0.2);
             EXPECT_DOUBLE_EQ(g.datum("dt_thunder", ADT_THUNDERBUFF_CRITICAL_HIT_RATE), 0.04);
             EXPECT_EQ(g.data().data["dt_thunder_lv2"].size(), 6u);
         }},
        {"AddTalentFail for a level",
         [](Talents& g) {
             const double points = g.talents().GetPlayerCurRemainPoint();
             // The category "none" selects the level message: 15 goes into the text and "x" is
             // left out. The IceTower call in the next case does the reverse, naming node and
             // category and dropping its level 10.
             g.mgr().AddTalentFail(15, "none", "x");
             EXPECT_EQ(g.prints().back(), "Player Grade should Lv15");
             EXPECT_EQ(g.talents().GetPlayerCurRemainPoint(), points);
         }},
        {"AddTalentFail for a node, PointNotEnough",
         [](Talents& g) {
             g.mgr().AddTalentFail(10, "IceTower", "Grade1");
             EXPECT_EQ(g.prints().back(), "You should upgrade Grade1 of category IceTower first!");
             g.mgr().PointNotEnough(0, 3, 1);
             EXPECT_EQ(g.prints().back(), "Player point is not enough!");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Talents g;
        c.run(g);
    }
}

// The manager's refusals, each through its callback; nothing is spent.
TEST(TalentManager, RefusalsSpendNothing) {
    // Level and points are set before the request, and the line is the last one printed after it.
    // For "Atk_Speed" the line names the missing "Grade1"; for a common category or an unknown
    // node it names the requested node itself.
    struct Case {
        const char* name;
        double level, points;
        const char* category;
        const char* node;
        const char* line;
    } cases[] = {
        {"no point", 30, 0, "FireTower", "Grade1", "Player point is not enough!"},
        {"level", 5, 5, "FireTower", "Grade2", "Player Grade should Lv10"},
        {"prerequisite", 30, 5, "FireTower", "Atk_Speed", "You should upgrade Grade1 of category FireTower first!"},
        {"common category", 30, 5, "PlayerRevive", "PlayerRev",
         "You should upgrade PlayerRev of category PlayerRevive first!"},
        {"unknown node", 30, 5, "FireTower", "Nope", "You should upgrade Nope of category FireTower first!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Talents g;
        g.host().items().InitPlayerGrade(c.level);
        g.talents().SetPlayerPoint(c.points);
        g.talents().AddTalent(c.category, c.node, 1);
        EXPECT_EQ(g.prints().back(), c.line);
        // GetPlayerCurPoint counts spent points and GetPlayerCurRemainPoint those left, so a
        // refusal must leave 0 spent and the full amount remaining.
        EXPECT_EQ(g.talents().GetPlayerCurPoint(), 0);
        EXPECT_EQ(g.talents().GetPlayerCurRemainPoint(), c.points);
    }
    // Here one purchase succeeds first, and the refusals after it are measured against that single
    // spent point.
    Talents g;
    g.host().items().InitPlayerGrade(30);
    g.talents().SetPlayerPoint(5);
    g.talents().AddTalent("FireTower", "Grade1", 1);
    g.talents().AddTalent("FireTower", "Grade1", 1);  // at its maximum
    EXPECT_EQ(g.prints().back(), "You should upgrade Grade1 of category FireTower first!");
    // This call and the next are judged by the totals only, not by a printed line: spent points
    // stay at 1 and "Atk_Speed" stays at 0.
    g.talents().AddTalent("FireTower", "Atk_Speed", 0);  // no count
    g.talents().AddCommonTalent("FireTower", "Atk_Speed", 1);  // a tower node with common points
    EXPECT_EQ(g.talents().GetPlayerCurPoint(), 1);
    EXPECT_EQ(g.talents().GetCurPoint("FireTower", "Atk_Speed"), 0);
}

}  // namespace
}  // namespace ck
