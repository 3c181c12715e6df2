// The escape first-time tip: its steps and their times, what it holds off while it runs,
// and the one saved flag that keeps it from running twice.
#include "logic/scripts/scenario.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cli/play.h"
#include "headless/store.h"
#include "headless/ui/controls_basic.h"
#include "logic/core/game.h"
#include "logic/scripts/global.h"
#include "logic/scripts/levels/battle_level.h"
#include "tests/support/headless_game.h"
#include "tests/support/record_folder.h"

namespace ck {
namespace {

headless::HeadlessOptions Saving(const std::string& path) {
    headless::HeadlessOptions o;
    o.savePath = path;
    return o;
}

// An escape level entered from the start menu, on the given record file.
struct Entered {
    Entered(double scene, headless::HeadlessOptions o, const char* agent = "idle")
        : g(std::move(o)), run(g.host(), g.logic(), {.scene = scene, .level = -1, .agent = agent, .limit = 3600}) {
        EXPECT_TRUE(run.Boot()) << run.error();
        run.Enter();
        EXPECT_TRUE(run.WaitForStart()) << run.error();
    }
    scripts::BattleLevel& level() {
        return dynamic_cast<scripts::BattleLevel&>(*g.logic().module<scripts::LevelTables>().current());
    }
    double now() { return g.host().core().time; }
    // When the window was first shown from the given time on (its own key frame may hide
    // it within the frame); -1 if not yet.
    double Shown(std::string_view window, double from) {
        const double dt = g.host().core().options.frameTime;
        for (const auto& l : g.journal().lines()) {
            const double at = static_cast<double>(l.frame) * dt;
            if (at >= from - 1e-9 && l.kind == "window" && l.text == "show " + std::string(window)) return at;
        }
        return -1;
    }
    testing::HeadlessGame g;
    play::LevelPlay run;
};

// From a record whose flag is 0 (a new record file): the flight, the two prompts and the arrow, each step on
// the first frame past its wait, with no enemy and the counter hidden meanwhile.
TEST(EscapeTip, RunsItsEightStepsBeforeTheWaves) {
    testing::RecordFolder folder;
    Entered e(2, Saving(folder.path()));
    auto& gl = e.g.logic().global();
    EXPECT_FALSE(gl.g_bTraModeTeached);
    scripts::BattleLevel& level = e.level();
    ASSERT_TRUE(level.m_scenario);
    EXPECT_TRUE(level.m_scenario->m_bSwitchOn);
    EXPECT_TRUE(level.m_bCameraOn);
    EXPECT_FALSE(level.m_bWaveOn);
    EXPECT_TRUE(e.g.journal().contains("camera", "spline source TraCamera"));
    EXPECT_TRUE(e.g.journal().contains("camera", "spline target TraTarget"));
    // The loading screen holds the level, and the tip with it, until the tap.
    const double start = e.now();
    std::vector<double> fired;  // seconds after the level's first update
    double first = -1, counterBack = -1;
    int step = level.m_scenario->m_step;
    while (e.now() - start < 30 && step < 9) {
        const bool updatedBefore = level.m_updateCount > 0;
        e.g.Frames(1);
        if (!updatedBefore && level.m_updateCount > 0) first = e.now();
        if (level.m_scenario->m_step != step) {
            step = level.m_scenario->m_step;
            fired.push_back(e.now() - first);
            if (step <= 8) {
                EXPECT_EQ(e.g.host().world().GetEnemyCount(), 0) << "step " << step - 1;
                EXPECT_FALSE(level.m_bWaveOn);
            }
        }
        if (step >= 2 && step <= 6) {
            EXPECT_FALSE(e.g.Visible("fightsyn")) << "step " << step;
            EXPECT_FALSE(e.g.Visible("crystaladd"));
        }
        if (step == 7 && counterBack < 0 && e.g.Visible("fightsyn")) counterBack = e.now() - first;
    }
    const double waits[] = {0, 1, 8, 9, 10, 11, 12, 16};
    ASSERT_EQ(fired.size(), 8u);
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_GE(fired[i], waits[i]) << "step " << i + 1;
        EXPECT_LT(fired[i], waits[i] + 0.04 * static_cast<double>(i + 1)) << "step " << i + 1;
    }
    EXPECT_NEAR(counterBack, fired[5], 1e-9);
    EXPECT_EQ(testing::ControlOf<headless::HNumber>(e.g, "fightsyn", "Sub").number, 0);
    EXPECT_EQ(testing::ControlOf<headless::HNumber>(e.g, "fightsyn", "Base").number, 15);
    EXPECT_FALSE(e.g.Visible("crystaladd"));
    EXPECT_TRUE(gl.g_bTraModeTeached);
    EXPECT_TRUE(level.m_bWaveOn);
    // The banner about a second after the last step, the scene's countdown 3 s after it;
    // the spots go on being updated.
    e.g.Seconds(5);
    const double last = first + fired[7];
    EXPECT_NEAR(e.Shown("leveltip", first) - last, 1, 0.05);
    EXPECT_NEAR(e.Shown("timecount", first) - last, 4, 0.1);
    EXPECT_FALSE(level.m_scenario->m_bSwitchOn);  // its "over" on the next frame
    EXPECT_TRUE(level.m_bCameraOn);
    const auto routes = e.g.journal().of("route");
    const auto has = [&](const char* call) { return std::find(routes.begin(), routes.end(), call) != routes.end(); };
    EXPECT_TRUE(has("fight.OnShowAll(lp,wp,0)"));
    EXPECT_TRUE(has("playerteach_ui.OnPlayArrow(fightsyn,Slash,1)"));
    EXPECT_TRUE(has("playerteach_ui.OnStopTeachArrow(crystaladd,AddHp,3)"));
    EXPECT_EQ(e.g.journal().count("camera", "type 2"), 1u);
}

// The tip moves with the level's frames only: paused, it waits where it stands.
TEST(EscapeTip, StandsStillWhileTheLevelIsPaused) {
    testing::RecordFolder folder;
    Entered e(4, Saving(folder.path()));
    scripts::BattleLevel& level = e.level();
    while (level.m_scenario->m_step < 3) e.g.Frames(1);
    e.g.host().level().Pause();
    e.g.Seconds(20);
    EXPECT_EQ(level.m_scenario->m_step, 3);
    EXPECT_TRUE(e.g.Visible("prompt"));
    e.g.host().level().Resume();
    e.g.Seconds(7.1);
    EXPECT_EQ(level.m_scenario->m_step, 4);
    EXPECT_FALSE(e.g.logic().global().g_bTraModeTeached);
}

// A win saves the flag; the next escape level, on another map, starts its waves' begin
// sequence on its first frame.
TEST(EscapeTip, AWinSavesTheFlagAndTheNextMapHasNoTip) {
    testing::RecordFolder folder;
    {
        Entered e(2, Saving(folder.path()), "defender");
        const play::PlayResult r = e.run.PlayToEnd();
        ASSERT_EQ(r.outcome, play::Outcome::Victory) << play::FormatResult(r);
    }
    EXPECT_EQ(headless::Store(folder.path()).read().record.asTable()->get("m_data45"), Value(1));
    Entered e(5, Saving(folder.path()));
    EXPECT_TRUE(e.g.logic().global().g_bTraModeTeached);
    scripts::BattleLevel& level = e.level();
    ASSERT_TRUE(level.m_scenario);
    EXPECT_FALSE(level.m_scenario->m_bSwitchOn);
    EXPECT_FALSE(level.m_bCameraOn);
    EXPECT_TRUE(level.m_bWaveOn);
    EXPECT_FALSE(e.g.journal().contains("camera", "spline source TraCamera"));
    while (level.m_updateCount == 0 && e.now() < 600) e.g.Frames(1);
    EXPECT_GT(level.m_waveMgr.m_beginTimer, 0);
    EXPECT_TRUE(e.g.Visible("fightsyn"));
    const double first = e.now();
    e.g.Seconds(2);
    EXPECT_NEAR(e.Shown("leveltip", first) - first, 1, 0.05);
    EXPECT_FALSE(e.g.Visible("prompt"));
}

// Left at 10 s for another scene: the load's save finds the flag still 0, and the next
// entry runs the tip again.
TEST(EscapeTip, AnAttemptLeftBeforeItsEndKeepsTheFlagOff) {
    testing::RecordFolder folder;
    Entered e(2, Saving(folder.path()));
    const double start = e.now();
    while (e.level().m_updateCount == 0 || e.now() - start < 10) e.g.Frames(1);
    EXPECT_LT(e.level().m_scenario->m_step, 9);
    EXPECT_FALSE(e.g.logic().global().g_bTraModeTeached);
    const long saves = e.g.host().global().saves;
    e.g.EnterLevel(3, -1);
    while (!(e.g.host().level().loadedScene == 3 && e.g.host().level().loadStage == 0) && e.now() - start < 30)
        e.g.Frames(1);
    EXPECT_GT(e.g.host().global().saves, saves);
    EXPECT_EQ(headless::Store(folder.path()).read().record.asTable()->get("m_data45"), Value(0));
    scripts::BattleLevel& again = e.level();
    EXPECT_EQ(again.modulePath(), "scripts/levels/town_2r_tro");
    ASSERT_TRUE(again.m_scenario);
    EXPECT_TRUE(again.m_scenario->m_bSwitchOn);
    EXPECT_FALSE(again.m_bWaveOn);
}

}  // namespace
}  // namespace ck
