/*
 * Checks the built-in scene files and the code that reads them, first as data and then in play.
 * The first tests parse each file and look up the spheres, cameras, curves and rails by name,
 * since a script that asks for a missing name has nothing to stand on. Another feeds the parser
 * bad lines and counts its complaints. The last two load a scene into a running game and follow a
 * wagon along a rail and a camera spot along a curve, so that the same data is also proved in
 * motion.
 */
#include <gtest/gtest.h>

#include <set>

#include "headless/scenes/scene_files.h"
#include "host/classes.h"
#include "host/game_trigger.h"
#include "host/host.h"
#include "headless/sim/scene_data.h"
#include "tests/support/headless_game.h"

namespace ck {
namespace {

using headless::FindScene;
using headless::ParseScene;

// Both ends are included: (\"AIPoints\", 1, 3) gives AIPoints1, AIPoints2 and AIPoints3. When from
// is above to the list is empty.
std::vector<std::string> Numbered(const std::string& stem, int from, int to) {
    std::vector<std::string> out;
    for (int i = from; i <= to; ++i) out.push_back(stem + std::to_string(i));
    return out;
}

// What the level scripts and route graphs name in each scene.
TEST(SceneData, EveryBuiltInSceneParsesAndHoldsWhatItsLevelsName) {
    for (const auto& f : headless::SceneFiles()) {
        SCOPED_TRACE(f.name);
        // Comparing with an empty list, not just testing for one, makes a failure print the
        // parser's own messages.
        EXPECT_EQ(ParseScene(f.name, f.text).errors, std::vector<std::string>{});
    }
    struct Row {
        const char* file;
        std::vector<std::string> spheres, cameras, curves, rails;
    } rows[] = {
        {"scene/levels/colosseum/colosseum.lv", {"point0", "pointl1", "pointr1", "pointl2", "pointr2"}, {}, {}, {}},
        {"scene/levels/kaichangjiemian/kaichangjiemian.lv", {}, {"Camera_1"}, {"HermiteCurve_1", "HermiteCurve_2"}, {}},
        {"scene/levels/acdemy_1r/acdemy_1r.lv", Numbered("AIPoints", 1, 6), {"Camera_lose"},
         {"BezierCurve_1", "BezierCurve_2", "HermiteCurve_1", "HermiteCurve_2", "TraCamera", "TraTarget"}, {}},
        {"scene/levels/town_2r/town_2r.lv", Numbered("AIPoints", 1, 10), {"Camera_1", "Camera_lose"},
         {"HermiteCurve_3", "HermiteCurve_4", "CameraLine_1", "CameraLine_2", "TargetLine_1", "TargetLine_2",
          "TraCamera", "TraTarget"},
         {}},
        {"scene/levels/acdemy_3r/acdemy_3r.lv", Numbered("AIPoints", 1, 8), {"Camera_1", "Camera_lose"},
         {"CameraLine_1", "CameraLine_2", "TargetLine_1", "TargetLine_2", "TraCamera", "TraTarget"}, {}},
        {"scene/levels/town_night01/town_night.lv", Numbered("AIPoints", 1, 9), {"Camera_lose"},
         {"TraCamera", "TraTarget"}, {}},
        {"scene/levels/underground_mine/underground_mine.lv", Numbered("AIPoints", 1, 24), {"Camera_1", "Camera_lose"},
         {"CameraLine_1", "CameraLine_2", "TargetLine_1", "TargetLine_2", "TraCamera", "TraTarget"},
         {"RailTrack1", "RailTrack2"}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.file);
        const headless::SceneData* s = FindScene(r.file);
        ASSERT_NE(s, nullptr);
        auto spheres = r.spheres;
        // Only scenes with numbered AI points need the extra sphere, so the colosseum, whose
        // points are named otherwise, is left out. The emptiness test must come first, as a row
        // may list no spheres at all.
        if (!spheres.empty() && spheres[0].starts_with("AIPoints")) spheres.push_back("Central");  // the escape goal
        for (const auto& n : spheres) EXPECT_NE(s->sphere(n), nullptr) << n;
        for (const auto& n : r.cameras) EXPECT_EQ(s->cameras.count(n), 1u) << n;
        for (const auto& n : r.curves) EXPECT_EQ(s->curves.count(n), 1u) << n;
        for (const auto& n : r.rails) EXPECT_NE(s->rail(n), nullptr) << n;
    }
    // Portals as the route graphs pair them.
    EXPECT_NE(FindScene("scene/levels/town_2r/town_2r.lv")->sphere("Portal1_2"), nullptr);
    for (const char* p : {"Portal1_1", "Portal1_2", "Portal2_1", "Portal2_2", "Portal3_1", "Portal3_2"})
        EXPECT_NE(FindScene("scene/levels/acdemy_3r/acdemy_3r.lv")->sphere(p), nullptr) << p;
    for (const char* p : {"Portal1_1", "Portal1_2", "Portal2_1", "Portal2_2", "Portal3_1", "Portal3_2", "Portal3_3",
                          "Portal3_4"})
        EXPECT_NE(FindScene("scene/levels/underground_mine/underground_mine.lv")->sphere(p), nullptr) << p;
}

// The wagon points 14 to 24 stand on the mine's rails, and each rail meets them in rising stages.
TEST(SceneData, TheMinesWagonPointsLieOnItsRailsInStageOrder) {
    const headless::SceneData* s = FindScene("scene/levels/underground_mine/underground_mine.lv");
    ASSERT_NE(s, nullptr);
    // Indexed by point number, so the first fourteen zeros only fill the places of points 0 to 13,
    // and point 14 has stage 1. Two points may share a stage, as 16 and 23 share 4; since stages
    // must rise strictly, such a pair can never lie on the same rail.
    const double stage[] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 4, 3, 6, 5, 7, 6, 3, 4, 5};
    std::set<int> met;
    for (const char* name : {"RailTrack1", "RailTrack2"}) {
        SCOPED_TRACE(name);
        // Starts below the lowest stage, 1, and afresh for each rail, as both are followed from
        // their own beginning.
        double last = 0;
        for (const Vector3& p : s->rail(name)->points)
            for (int k = 14; k <= 24; ++k)
                if (s->sphere("AIPoints" + std::to_string(k))->centre.Distance(p) < 1e-9) {
                    EXPECT_GT(stage[k], last) << k;
                    last = stage[k];
                    met.insert(k);
                }
    }
    // Points 14 to 24 are eleven. A set is used because a point that lies on both rails must count
    // once.
    EXPECT_EQ(met.size(), 11u);
    // The crystal is within a gun's reach of each rail.
    for (const char* name : {"RailTrack1", "RailTrack2"}) {
        double nearest = 1e9;
        for (const Vector3& p : s->rail(name)->points) nearest = std::min(nearest, p.Distance(s->crystal));
        EXPECT_LT(nearest, 20) << name;
    }
}

TEST(SceneData, BadLinesAreNamed) {
    auto r = ParseScene("bad", "file x.lv\nsphere A 1 2 3\nsphere B 1 2 3 0\ncurve C 1 2\nwater 1\nsphere D 0 0 0 1\nsphere D 1 1 1 1\n");
    EXPECT_EQ(r.errors.size(), 5u);
    // rfind with position 0 tests for a prefix: a message starts with the scene's name and the
    // line number, counted from 1.
    EXPECT_EQ(r.errors[0].rfind("bad:2:", 0), 0u);
    EXPECT_NE(r.data.sphere("D"), nullptr);
    // The sphere here is well formed, so the complaint can only be about the missing file line.
    EXPECT_FALSE(ParseScene("nofile", "sphere A 0 0 0 1\n").errors.empty());
}

// A wagon runs its rail at its top speed, carries its rider, and leaves at the end without a death.
TEST(SceneData, AWagonRunsItsRailToTheEnd) {
    testing::HeadlessGame g;
    auto& world = g.host().world();
    world.sceneLoaded("scene/levels/underground_mine/underground_mine.lv");
    Enemy& wagon = world.NewEnemy(EnemyClass::Carrier);
    // The named point exists only once the scene is loaded, so the order matters. Start, rail and
    // speed are all set before the wagon joins the enemies.
    wagon.SetPos(g.host().global().GetSpherePos("AIPoints14"));
    wagon.SetPathLine("RailTrack1");
    wagon.SetMaxSpeed(10);
    world.AddEntityRef(&wagon, group::kEnemy);
    Enemy& rider = world.NewEnemy(EnemyClass::Cannon);
    world.AddEntityRef(&rider, group::kEnemy);
    wagon.AddShipment(&rider, "seat1", true);
    g.Seconds(3);
    // Three seconds at 10 a second make 30 units of rail, which should leave the wagon about 10
    // from point 15.
    EXPECT_NEAR(wagon.GetPos().Distance(g.host().global().GetSpherePos("AIPoints15")), 10, 0.5);
    EXPECT_EQ(rider.GetPos().Distance(wagon.GetPos()), 0);
    g.Seconds(60);
    // The rider is in the enemy group too, so a count of 0 means it left along with the wagon. The
    // health check then tells this exit from a death.
    EXPECT_EQ(world.GetEnemyCount(), 0);
    EXPECT_GT(wagon.GetCurHP(), 0);
    EXPECT_TRUE(g.journal().contains("enemy", "rail end Carrier#" + FormatNumber(wagon.GetEntityId())));
}

// A camera spot stands at its curve's start until its first step and stays at the end
// once there; it never starts over.
TEST(SceneData, ASplineSpotStopsAtTheEndOfItsCurve) {
    testing::HeadlessGame g;
    g.host().world().sceneLoaded("scene/levels/acdemy_1r/acdemy_1r.lv");
    SplineCameraSpot& spot = g.host().host().classes().NewSplineCameraSpot();
    spot.Init(1000, 0, "HermiteCurve_2", true);  // (0,-18,-37) to (0,-17,53)
    EXPECT_EQ(spot.GetPos(), (Vector3{0, -18, -37}));
    // Update comes before the frame in each turn, so game time moves on between one step and the
    // next. Thirty turns are enough to bring the spot to the end exactly.
    for (int i = 0; i < 30; ++i) {
        spot.Update();
        g.Frames(1);
    }
    EXPECT_EQ(spot.GetPos(), (Vector3{0, -17, 53}));
    // One more step past the end must change nothing; a spot that looped would jump back towards
    // the start here.
    spot.Update();
    EXPECT_EQ(spot.GetPos(), (Vector3{0, -17, 53}));
}

}  // namespace
}  // namespace ck
