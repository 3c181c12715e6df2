// The camera shows: level -3 of four battle maps, loaded with nothing shown and never
// paused, two spline spots flying from the first frame or from the show's camera-start
// entry, the mine's with its evil tank introduced on every play.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "cli/play.h"
#include "headless/sim/entities.h"
#include "logic/GameEntry.h"
#include "logic/core/game.h"
#include "logic/scripts/global.h"
#include "logic/scripts/levels/acdemy_1r_cs.h"
#include "logic/scripts/levels/town_2r_cs.h"
#include "logic/scripts/levels/underground_mine_cs.h"
#include "logic/ui/loading.h"
#include "logic/ui/uiglobal.h"
#include "tests/support/headless_game.h"

namespace ck {
namespace {

using scripts::LevelScriptTable;
using scripts::LevelTables;

struct Show {
    // beforeEnter runs between Boot and Enter, when the modules exist but the show is not loaded
    // yet, so it can set globals or list another maker for the level.
    explicit Show(double scene, const std::function<void(testing::HeadlessGame&)>& beforeEnter = {})
        : run(g.host(), g.logic(), {.scene = scene, .level = -3, .agent = "idle"}) {
        // EXPECT stands here because gtest's ASSERT macros return from the function and do not
        // compile in a constructor; a failed boot is reported and the test goes on.
        EXPECT_TRUE(run.Boot()) << run.error();
        if (beforeEnter) beforeEnter(g);
        run.Enter();
        EXPECT_TRUE(run.WaitForStart()) << run.error();
    }
    LevelScriptTable& table() { return *g.logic().module<LevelTables>().current(); }
    template <class T>
    T& level() {
        // The cast to a reference throws std::bad_cast when the current level is of another type,
        // so a wrong level ends the test here.
        return dynamic_cast<T&>(table());
    }
    // The place of the spline source spot. Without a source it gives one fixed far point, so two
    // readings are equal and the movement checks fail instead of following a null pointer.
    Vector3 eye() {
        const auto* spot = g.host().global().camera().source;
        return spot ? const_cast<SplineCameraSpot*>(spot)->GetPos() : Vector3{-1e9, 0, 0};
    }
    size_t enemies() { return g.host().world().group(group::kEnemy).size(); }
    void KillAll() {
        for (Entity* e : g.host().world().group(group::kEnemy)) g.host().world().Damage(e, 1e7, &g.host().world().player());
    }

    // run is built from g's host and logic, so g has to be declared first: members are built in
    // this order and destroyed in reverse.
    testing::HeadlessGame g;
    play::LevelPlay run;
};

// After the load: no window, no pause, no tap asked for, the spline camera in charge.
void ExpectLoadedQuietly(Show& s) {
    EXPECT_EQ(s.g.host().windows().visibleWindows(), std::vector<std::string>{});
    EXPECT_FALSE(s.g.host().level().IsPause());
    EXPECT_FALSE(s.g.logic().module<ui::loading>().m_bIsLoadOver);
    EXPECT_TRUE(s.g.host().core().render3d);
    EXPECT_EQ(s.g.host().global().camera().type, 7);
}

TEST(CameraShow, TheFirstAcademyShowFliesFromItsFirstFrameAndNeverRunsItsWaves) {
    Show s(2);
    ExpectLoadedQuietly(s);
    Vector3 last = s.eye();
    for (int i = 0; i < 20 * 30; ++i) {
        s.g.Frames(1);
        const Vector3 now = s.eye();
        // Movement is asked of the first 100 frames; the other 500 only give the waves time to
        // start, which the checks after the loop rule out.
        if (i < 100) {
            ASSERT_NE(now, last) << "frame " << i;
        }
        last = now;
    }
    EXPECT_EQ(s.enemies(), 0u);
    EXPECT_EQ(s.table().m_levelTimer, 0);
    EXPECT_FALSE(s.g.journal().contains("window", "show leveltip"));
    EXPECT_FALSE(s.g.journal().contains("window", "show timecount"));
    EXPECT_EQ(s.g.host().windows().visibleWindows(), std::vector<std::string>{});
}

// The other three stand still through the start windows and the first ticks, and fly
// on every frame from the one after their camera-start entry.
TEST(CameraShow, TheOtherShowsFlyFromTheirCameraStartEntry) {
    struct Case {
        double scene;
        size_t enemiesBefore;  // made by the entries ahead of the camera-start one
    };
    for (const Case& c : {Case{3, 17}, Case{4, 3}, Case{6, 7}}) {
        SCOPED_TRACE(c.scene);
        Show s(c.scene);
        ExpectLoadedQuietly(s);
        const Vector3 start = s.eye();
        long frames = 0;
        // Waits up to 6000 frames for the first movement. The loop also ends at that limit, so the
        // check after it tells a flight from a timeout.
        while (s.eye() == start && frames < 200 * 30) {
            s.g.Frames(1);
            ++frames;
            ASSERT_FALSE(s.g.host().level().IsPause());
        }
        ASSERT_NE(s.eye(), start);
        // Counted on the very frame the camera first moved, before later entries can add to it: 17
        // enemies in scene 3, for example.
        EXPECT_EQ(s.enemies(), c.enemiesBefore);
        EXPECT_TRUE(s.g.journal().contains("window", "show timecount"));  // the count-down ran
        Vector3 last = s.eye();
        for (int i = 0; i < 60; ++i) {
            s.g.Frames(1);
            ASSERT_NE(s.eye(), last) << "frame " << i;
            last = s.eye();
        }
    }
}

TEST(CameraShow, TheTownShowsFirstCameraTypeFliesTheFirstCurvesFromTheNorth) {
    Show s(3, [](testing::HeadlessGame& g) {
        // Listed before Enter, this maker takes the place of the map's own level -3. It sets
        // m_cameraType on the new table before handing it over, so the value stands when the level
        // starts.
        g.logic().module<LevelTables>().ListForTest(
            3, -3,
            {scripts::levels::town_2r_cs::kPath, "scene/levels/town_2r/town_2r.lv", [](Game& game) {
                 scripts::levels::town_2r_cs::Load(game);
                 auto t = std::make_unique<scripts::levels::town_2r_cs>(game);
                 t->m_cameraType = 1;
                 return std::unique_ptr<LevelScriptTable>(std::move(t));
             }});
    });
    auto& show = s.level<scripts::levels::town_2r_cs>();
    EXPECT_TRUE(s.g.journal().contains("camera", "spline source CameraLine_1"));
    EXPECT_TRUE(s.g.journal().contains("camera", "spline target TargetLine_1"));
    const auto& points = show.m_waveMgr.m_respList;
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].m_position, s.g.host().global().GetSpherePos("AIPoints1"));
    EXPECT_EQ(points[0].m_list.front().group.size(), 19u);
    EXPECT_EQ(points[1].m_list.front().group.size(), 1u);
}

// A show keeps the mode of the level before it, and resumes a level left paused, as
// the developer quick start leaves it.
TEST(CameraShow, AShowAfterAPausedChallengeKeepsItsModeAndRuns) {
    Show s(6, [](testing::HeadlessGame& g) { g.logic().module<ui::uiglobal>().g_uiCurGameModle = 1; });
    EXPECT_EQ(s.g.logic().module<ui::uiglobal>().g_uiCurGameModle, 1);
    s.g.host().level().Pause();
    auto& gl = s.g.logic().global();
    gl.g_testScene = 5;
    gl.g_testLevel = -3;
    const long loads = s.g.host().level().loads;
    s.g.logic().module<GameEntry>().TestLevel();
    for (int i = 0; i < 10 && s.g.host().level().loads == loads; ++i) s.g.Frames(1);
    ASSERT_EQ(s.g.host().level().loads, loads + 1);
    EXPECT_EQ(s.g.logic().module<ui::uiglobal>().g_uiCurGameModle, 1);
    ExpectLoadedQuietly(s);
    // The level is read anew, since the second load has made another one current. Three frames
    // must add exactly three updates.
    const double before = s.table().m_updateCount;
    s.g.Frames(3);
    EXPECT_EQ(s.table().m_updateCount, before + 3);
}

TEST(CameraShow, TheMineShowWinsWhenEachEnemyFallsAndShowsItsEvilTankOnEveryPlay) {
    Show s(6, [](testing::HeadlessGame& g) {
        auto& gl = g.logic().global();
        gl.SetUnlockNum(16, Value(0));  // every story level of the mine won
    });
    auto& show = s.level<scripts::levels::underground_mine_cs>();
    auto& gl = s.g.logic().global();
    gl.msg_SkipCount = true;
    const long saves = s.g.host().global().saves;
    bool movie = false, onTank = false;
    std::string rail;
    for (long i = 0; i < 60L * 60 * 30 && !s.g.Visible("winmenu"); ++i) {
        s.g.Frames(1);
        // Taken on the first frame the tank is there, while it is still within 1 of its marker;
        // once rail has a name the block is passed over.
        if (show.m_fistEvil && rail.empty()) {
            rail = dynamic_cast<headless::HEnemy&>(*show.m_fistEvil).rail;
            EXPECT_LT(show.m_fistEvil->GetPos().Distance(s.g.host().global().GetSpherePos("AIPoints14")), 1);
        }
        movie = movie || s.g.host().windows().movieScreen();
        onTank = onTank || (show.m_fistEvil && s.g.host().global().camera().target == show.m_fistEvil);
        // Killing stops while the tank is there but not yet introduced, or it would fall before
        // the camera reached it. With no tank, or once m_bShowEvil is true, all enemies are struck
        // on each frame so that the waves move on.
        if (!show.m_fistEvil || show.m_bShowEvil) s.KillAll();
        if (s.g.Visible("losemenu")) break;
    }
    ASSERT_TRUE(s.g.Visible("winmenu"));
    EXPECT_TRUE(rail == "RailTrack1" || rail == "RailTrack2") << rail;
    EXPECT_TRUE(movie);
    EXPECT_TRUE(onTank);
    EXPECT_TRUE(show.m_bShowEvil);
    EXPECT_EQ(show.m_waveMgr.m_waveCnt, 7);
    EXPECT_GT(s.g.host().global().saves, saves);
    // Still the 16 set before entering: the win saves the game but does not move the unlock
    // number.
    EXPECT_EQ(gl.GetUnlockNum(Value(0)).asNumber(), 16);
    EXPECT_EQ(s.g.journal().count("window", "show winmenu"), 1u);
}

}  // namespace
}  // namespace ck
