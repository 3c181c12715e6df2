/*
 * Exercises the talent manager through a whole headless game and through a hand-built saved state.
 * The first test plays seeded random operations and checks the same rules after each one, then
 * saves, starts a second game on the same folder and compares the spent points. The second loads a
 * state with damaged entries, then passes bad counts and unknown rows directly. The tables at the
 * top pair talents with the script globals and modifier data they drive, so their order and names
 * matter to the checks.
 */
#include "headless/managers/talent_mgr.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

#include "headless/headless_host.h"
#include "logic/SaveData.h"
#include "logic/scripts/global.h"
#include "logic/scripts/talent_tree.h"
#include "logic/ui/market.h"
#include "logic/ui/talenttree.h"
#include "tests/support/headless_game.h"
#include "tests/support/record_folder.h"

namespace ck {
namespace {

using namespace scripts;

// Same order as the levels array in the random test, which compares the two by index.
const char* const kTowers[] = {"FireTower", "IceTower", "ThunderTower"};
// Category and node pairs for AddCommonTalent; the random test draws a row with rng() % 4, so a
// new row needs that number raised too.
const char* const kCommon[][2] = {
    {"PlayerMaxHpAdd", "PlayerHpAdd"}, {"PlayerRevive", "PlayerRev"},
    {"CrystalMaxHpAdd", "CrystalHpAdd"}, {"CrystalRevive", "CrystalRev"}};
// What the modifier update writes: id, category, node, data type.
struct Written {
    const char* id;
    const char* category;
    const char* node;
    double type;
};
// Each row ties one modifier value, found by id and data type, to the talent node whose current
// points must determine it.
const Written kWritten[] = {
    {"dt_fire", "FireTower", "Flame_Burning", ADT_FIREBUFF_DPS},
    {"dt_fire_lv3", "FireTower", "Atk_Damage", ADT_FIRE_ATK},
    {"dt_ice", "IceTower", "Ice_SlowDown", ADT_ICEBUFF_DPS},
    {"dt_ice_lv2", "IceTower", "Atk_Range", ADT_ATK_RANGE},
    {"dt_thunder_lv2", "ThunderTower", "Ejection_Times", ADT_THUNDER_SPLITNUM},
    {"dt_thunder", "ThunderTower", "Atk_Speed", ADT_ATK_SPEED},
};

// Keys have the form "FireTower/Grade1", and nodes without points are listed too, so comparing two
// maps also catches a point that turns up on the wrong node.
std::map<std::string, double> Spent(headless::HTalentTreeMgr& t) {
    std::map<std::string, double> out;
    for (const auto& c : t.tree())
        for (const auto& n : c.nodes) out[c.name + "/" + n.id] = t.GetCurPoint(c.name, n.id);
    return out;
}

// Random points, resets and level-ups from a fresh record: the pools add up, each tower
// stands at its highest grade with points, the towers' data follows the spent points,
// and the points survive a save and a reload.
TEST(TalentTreeMgr, RandomSequencesKeepThePointModel) {
    const testing::RecordFolder folder;
    headless::HeadlessOptions o;
    o.savePath = folder.path();
    // Declared outside the inner block because it must outlive the first game and be compared with
    // the second.
    std::map<std::string, double> saved;
    for (unsigned seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE(seed);
        // Without this the next seed would load the record the previous one saved.
        folder.Clear();
        {
            testing::HeadlessGame g(o);
            g.Boot();
            g.Frames(18);  // the start menu: the player's callbacks are attached
            auto& t = g.host().talents();
            auto& gl = g.logic().global();
            auto& player = g.host().world().GetPlayer();
            // The first grade gives no point and each later one gives one, so grade 1 stands for 0
            // points.
            ASSERT_EQ(t.GetPlayerPoint(), player.GetCurGrade() - 1);
            std::mt19937 rng(seed);
            for (int step = 0; step < 300; ++step) {
                // Out of ten values, 0-4 spend on a tower, 5-6 on a common talent, 7 and 8 run the
                // two resets, and 9 levels up.
                const unsigned op = rng() % 10;
                // Read before the operation, so that a level-up can be checked as a difference.
                const double common = t.GetCommonPoint(), points = t.GetPlayerPoint();
                if (op < 5) {
                    const auto& cat = t.tree()[rng() % 3];
                    // The outcome is not checked here: whether or not the point is taken, the
                    // rules below must hold.
                    t.AddTalent(cat.name, cat.nodes[rng() % cat.nodes.size()].id, 1);
                } else if (op < 7) {
                    const auto* c = kCommon[rng() % 4];
                    t.AddCommonTalent(c[0], c[1], 1);
                } else if (op == 7) {
                    g.logic().module<ui::talenttree>().ResetSuc();
                    EXPECT_EQ(gl.g_dt_fire_level + gl.g_dt_ice_level + gl.g_dt_lightning_level, 0);
                } else if (op == 8) {
                    g.logic().module<ui::market>().ResetSuc();
                } else if (player.GetCurGrade() < 40) {
                    Value lv[] = {player.GetCurGrade()};
                    // Exactly the experience the current grade requires, so one grade is gained:
                    // one tower point and two common ones. From grade 40 on this operation does
                    // nothing.
                    player.AddExp(g.logic().CallFunction("GetPlayerExpRequired", lv).asNumber());
                    EXPECT_EQ(t.GetCommonPoint(), common + 2);
                    EXPECT_EQ(t.GetPlayerPoint(), points + 1);
                }
                EXPECT_EQ(t.GetPlayerCurRemainPoint() + t.GetPlayerCurPoint(), t.GetPlayerPoint());
                EXPECT_EQ(t.GetCommonCurRemainPoint() + t.GetCommonCurPoint(), t.GetCommonPoint());
                const double levels[] = {gl.g_dt_fire_level, gl.g_dt_ice_level, gl.g_dt_lightning_level};
                for (int e = 0; e < 3; ++e) {
                    // k rises, so the last grade with points wins: points in Grade1 and Grade2 but
                    // none in Grade3 give 2.
                    double top = 0;
                    for (int k = 1; k <= 3; ++k)
                        if (t.GetCurPoint(kTowers[e], "Grade" + std::to_string(k)) > 0) top = k;
                    EXPECT_EQ(levels[e], top) << kTowers[e];
                }
                for (const auto& w : kWritten) {
                    auto* m = g.host().gameData().modifiers(w.id);
                    if (!m) continue;
                    EXPECT_EQ(m->at(w.type), t.GetTalentValue(w.category, w.node, t.GetCurPoint(w.category, w.node)))
                        << w.id;
                }
            }
            // Keeps the reload check from passing on a record where nothing was spent.
            EXPECT_GT(t.GetPlayerCurPoint() + t.GetCommonCurPoint(), 0);
            saved = Spent(t);
            g.logic().module<SaveData>().Save();
        }
        // The first game has been destroyed by now, so the points can only come from the saved
        // folder.
        testing::HeadlessGame g(o);
        g.Boot();
        g.Frames(18);
        EXPECT_EQ(Spent(g.host().talents()), saved);
    }
}

// A damaged saved node keeps nothing of it; the rest is restored.
TEST(TalentTreeMgr, DamagedSavedNodes) {
    testing::HeadlessGame g;
    auto nodes = std::make_shared<Table>();
    auto point = [](Value spent) {
        auto p = std::make_shared<Table>();
        p->set("spent", spent);
        return p;
    };
    nodes->set("FireTower/Grade1", point(1));
    nodes->set("FireTower/Atk_Speed", point(99));  // past its maximum
    nodes->set("FireTower/Nope", point(1));        // no such node
    nodes->set("IceTower/Grade1", point(-1));      // no count
    // An entry that is a number where a table is expected.
    nodes->set("broken", 3);
    auto state = std::make_shared<Table>();
    state->set("nodes", nodes);
    g.host().talents().loadState(state);
    auto& t = g.host().talents();
    EXPECT_EQ(t.GetCurPoint("FireTower", "Grade1"), 1);
    // A count past the maximum is dropped to 0, not cut down to the maximum.
    EXPECT_EQ(t.GetCurPoint("FireTower", "Atk_Speed"), 0);
    EXPECT_EQ(t.GetCurPoint("IceTower", "Grade1"), 0);
    // Only the valid Grade1 point is counted; neither 99 nor -1 leaks into the sum.
    EXPECT_EQ(t.GetPlayerCurPoint(), 1);
    // Bad counts change no pool.
    t.SetPlayerPoint(4);
    t.SetPlayerPoint(-2);
    t.AddPlayerPoint(0.5);
    EXPECT_EQ(t.GetPlayerPoint(), 4);
    // An unknown category to revert, a row that is not there: a line, nothing else.
    t.RevertTalent("Nope");
    t.ModifyTalentValue("FireTower", "Grade1", 9, 3);
    EXPECT_EQ(t.GetCurPoint("FireTower", "Grade1"), 1);
    t.ModifyTalentValue("FireTower", "Atk_Range", 2, 9);
    EXPECT_EQ(t.GetTalentValue("FireTower", "Atk_Range", 2), 9);
    EXPECT_EQ(t.GetExtraDataValue("ThunderTower", "Thunder_Critical", 3, 0), 0.06);
    EXPECT_EQ(t.GetExtraDataType("ThunderTower", "Thunder_Critical", 3, 0), ADT_THUNDERBUFF_CRITICAL_HIT_RATE);
    // This row has a single extra value, at index 0; a further index, or a row of 0 as below,
    // answers 0.
    EXPECT_EQ(t.GetExtraDataValue("ThunderTower", "Thunder_Critical", 3, 1), 0);
    EXPECT_EQ(t.GetExtraDataValue("ThunderTower", "Thunder_Critical", 0, 0), 0);
}

}  // namespace
}  // namespace ck
