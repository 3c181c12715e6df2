/*
 * Runs a headless game through level loads and compares a shared log with the exact frames on
 * which things happen. LevelFixture registers the entry callbacks and a TestLevel table, which
 * write name@frame into one Log, so a single comparison checks both order and timing. A load goes
 * from LoadScene through StartLoad, OnLoad and LoadOver, which creates the script entity whose
 * table then gets Init and Update. Other tests swap or leave out that table, pause the level, hide
 * a window during Init and time a camera track.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "tests/headless/recorder.h"
#include "tests/headless/ui_recorder.h"
#include "tests/support/headless_game.h"

namespace ck {
namespace {

using testing::Log;
using testing::Recorder;

// A level module registered by its module path, as level tables are.
class TestLevel : public ScriptTable {
public:
    TestLevel(Log& log, headless::HeadlessHost& host) : log_(log), host_(host) {}
    void Init() {
        log_.push_back(at("Init"));
        // An empty std::function throws when called, so the hook is tested first. The log entry is
        // already written by then, which puts Init ahead of whatever the hook logs.
        if (onInit) onInit();
    }
    void Update() { log_.push_back(at("Update")); }
    static const MethodTable& Methods() {
        static const MethodTable t{{"Init", &TestLevel::Init}, {"Update", &TestLevel::Update}};
        return t;
    }
    const MethodTable& methods() const override { return Methods(); }

    std::string at(const std::string& what) { return what + "@" + std::to_string(host_.core().frame); }
    std::function<void()> onInit;

private:
    Log& log_;
    headless::HeadlessHost& host_;
};

constexpr const char* kModule = "scripts/levels/test_1";

// The entry points of a tiny entry module: the load callbacks, each logged with its
// frame; LoadOver makes the level script entity as the game's does.
struct LevelFixture : ::testing::Test {
    // The lambdas capture this and read requestAt, script and log at call time, so a test can
    // change requestAt between two runs of frames.
    explicit LevelFixture(headless::HeadlessOptions o = {}) : game(o), level(log, game.host()) {
        Game& g = game.logic();
        g.registerTable(kModule, level);
        g.registerFunction("Update", [this](Args) {
            if (requestAt == game.host().core().frame) {
                game.host().host().level().LoadScene("scene/test.lv", 2, 1);
                // Logged once LoadScene has returned: StartLoad@2 after requested@1 shows that the
                // call merely queues the load.
                log.push_back(level.at("requested"));
            }
            return Value();
        });
        g.registerFunction("StartLoad", [this](Args) {
            log.push_back(level.at("StartLoad"));
            // script still points to the entity of the previous load here, because LoadOver
            // assigns the new one later; on the first load it is null and nothing is removed.
            if (script) game.host().world().RemoveEntityRef(script, group::kLevelScript, false);
            return Value();
        });
        g.registerFunction("OnLoad", [this](Args) {
            log.push_back(level.at("OnLoad"));
            return Value();
        });
        g.registerFunction("LoadOver", [this](Args) {
            auto& em = game.host().world();
            script = &em.NewScriptEntity(kModule, "level2");
            em.AddEntityRef(script, group::kLevelScript);
            // Creating and adding the entity runs no Init by itself: this entry lands before
            // Init@3 within the same frame.
            log.push_back(level.at("LoadOver returns"));
            return Value("level2");
        });
    }
    Log only(const std::string& prefix) const {
        Log out;
        for (const auto& l : log)
            if (l.starts_with(prefix)) out.push_back(l);
        return out;
    }

    testing::HeadlessGame game;
    Log log;
    TestLevel level;
    ScriptEntity* script = nullptr;
    long requestAt = 1;
};

TEST_F(LevelFixture, LoadRunsInOrderOnTheFramesAfterTheRequest) {
    game.Frames(4);
    EXPECT_EQ(log, (Log{"requested@1", "StartLoad@2", "OnLoad@2", "LoadOver returns@3", "Init@3", "Update@4"}));
}

TEST_F(LevelFixture, NextLoadDropsThePreviousLevelScript) {
    game.Frames(4);
    log.clear();
    requestAt = 5;
    game.Frames(4);
    // Frame 5 still shows the old level's Update, after the request; frame 6 has none because
    // StartLoad took the script out of its group. The new level gets Init at 7 and its first
    // Update at 8.
    EXPECT_EQ(log, (Log{"requested@5", "Update@5", "StartLoad@6", "OnLoad@6", "LoadOver returns@7", "Init@7",
                        "Update@8"}));
    EXPECT_FALSE(game.host().world().inGroup(game.host().world().find(2), group::kLevelScript));
}

// The level table's Update is found once, and again when the logic's tables change: a
// table put in the place of the running one is called from the next frame; while none is
// there the call by name reports the missing table, and nothing reaches the old one.
TEST_F(LevelFixture, LevelUpdateFollowsTheTableRegisteredUnderItsPath) {
    game.Frames(4);  // loaded and running
    Log other;
    {
        TestLevel replacement(other, game.host());
        game.logic().registerTable(kModule, replacement);
        log.clear();
        game.Frames(2);
        EXPECT_TRUE(log.empty());
        EXPECT_EQ(other, (Log{"Update@5", "Update@6"}));
        // Must come before the block ends and destroys replacement, whose address is passed here.
        game.logic().unregisterTable(kModule, &replacement);
    }
    game.Frames(1);
    // Still the two entries of frames 5 and 6, so frame 7 did not call the destroyed table.
    EXPECT_EQ(other.size(), 2u);
    EXPECT_TRUE(game.journal().contains("print", std::string("unknown table ") + kModule + " (calling Update)"));
    game.expectUnknownNames(1);
    game.logic().registerTable(kModule, level);
    game.Frames(1);
    // Update@8 without an Init: putting a table back under its path does not start the level
    // again.
    EXPECT_EQ(log, (Log{"Update@8"}));
}

// The end of a load reaches the windows shown once the level's Init has run: a level that
// hides the loading screen there (as a camera show does) leaves it without the event.
TEST(LevelLoad, LoadOverReachesOnlyWindowsShownAfterTheLevelsInit) {
    for (bool hide : {false, true}) {
        SCOPED_TRACE(hide);
        testing::HeadlessGame g;
        Log calls;
        TestLevel lvl(calls, g.host());
        testing::UiRecorder loading;
        g.logic().registerTable("loading", loading);
        g.logic().registerTable(kModule, lvl);
        g.logic().registerFunction("LoadOver", [&](Args) {
            auto& em = g.host().world();
            em.AddEntityRef(&em.NewScriptEntity(kModule, "level2"), group::kLevelScript);
            return Value("level2");
        });
        g.host().host().layout().ShowWindow("loading", true);
        g.host().host().level().LoadScene("scene/test.lv", 2, 1);
        bool toldBeforeInit = false;
        lvl.onInit = [&] {
            toldBeforeInit = std::count(loading.log.begin(), loading.log.end(), "loadover") > 0;
            if (hide) g.host().host().layout().ShowWindow("loading", false);
        };
        // Drops what showing the window logged, so the counts below cover the load alone.
        loading.clear();
        g.Frames(3);
        // Guards the next check: had Init not run, toldBeforeInit would be false without proving
        // anything.
        ASSERT_EQ(calls.size() >= 1 && calls.front().starts_with("Init"), true);
        EXPECT_FALSE(toldBeforeInit);
        EXPECT_EQ(std::count(loading.log.begin(), loading.log.end(), "loadover"), hide ? 0 : 1);
    }
}

// A window module whose timer the pause must not stop.
class TimerWindow : public ScriptTable {
public:
    int fired = 0;
    void OnTimingMsg(const Value&) { ++fired; }
    static const MethodTable& Methods() {
        static const MethodTable t{{"OnTimingMsg", &TimerWindow::OnTimingMsg}};
        return t;
    }
    const MethodTable& methods() const override { return Methods(); }
};

TEST_F(LevelFixture, PauseStopsLevelAndActorsButNotWindowTimers) {
    game.Frames(4);  // loaded and running
    Log events;
    auto actor = std::make_shared<Recorder>(events);
    Enemy& e = game.host().world().NewEnemy(EnemyClass::GoblinWarrior);
    game.host().world().AddEntityRef(&e, group::kEnemy);
    e.SetScriptCallback(actor);
    TimerWindow window;
    game.logic().registerTable("waveovertip", window);
    auto& lvl = game.host().host().level();

    lvl.Resume();  // not paused: harmless
    EXPECT_FALSE(lvl.IsPause());
    lvl.Pause();
    // Armed after Pause, so a firing counted below can come from paused frames alone.
    game.host().host().layout().GetFrame("waveovertip").SetTimingMsg(0.2);
    int updates = actor->updates;
    size_t levelUpdates = only("Update").size();
    game.Frames(10);
    EXPECT_EQ(actor->updates, updates);
    EXPECT_EQ(only("Update").size(), levelUpdates);
    EXPECT_EQ(window.fired, 1);

    lvl.Resume();
    game.Frames(2);
    // Two frames give exactly two more updates: the ten paused frames are not made up.
    EXPECT_EQ(actor->updates, updates + 2);
    EXPECT_EQ(only("Update").size(), levelUpdates + 2);
}

struct TrackFixture : LevelFixture {
    // Static because it supplies the argument of the base constructor, before this object is
    // built.
    static headless::HeadlessOptions options() {
        headless::HeadlessOptions o;
        o.frameTime = 0.25;
        // Two seconds at 0.25 s a frame make eight frames; after seven, 1.75 s have passed and no
        // report is due.
        o.cameraTrackTime = 2;
        return o;
    }
    TrackFixture() : LevelFixture(options()) {}
};

TEST_F(TrackFixture, CameraTrackReportsItsEndOnceAfterItsTime) {
    int over = 0;
    game.logic().registerFunction("CameraTrackOver", [&](Args) {
        ++over;
        log.push_back(level.at("CameraTrackOver"));
        return Value();
    });
    // Turns off the request the fixture would otherwise make on frame 1, keeping the load
    // callbacks out of this run.
    requestAt = -1;
    game.host().host().level().GameraTrackIn(6);
    game.Frames(7);
    EXPECT_EQ(over, 0);
    game.Frames(1);
    EXPECT_EQ(only("Camera"), (Log{"CameraTrackOver@8"}));
    game.Frames(10);
    EXPECT_EQ(over, 1);
}

TEST(Level, UnknownLevelTableIsLoggedNotFatal) {
    testing::HeadlessGame g;
    auto& em = g.host().world();
    em.AddEntityRef(&em.NewScriptEntity("scripts/levels/nosuch", "level9"), group::kLevelScript);
    g.Frames(2);
    EXPECT_TRUE(g.journal().contains("print", "unknown table scripts/levels/nosuch (calling Init)"));
    g.expectUnknownNames(2);  // its Init, then its Update
}

}  // namespace
}  // namespace ck
