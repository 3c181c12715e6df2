/*
 * Checks the library's timed and stateful helpers: the scenario step machine, the ambient sound
 * triggers, music and looping sounds, the countdown window, the result screens and the teaching
 * prompt. Most tests set the host's elapsed time by hand and call update() directly, so time
 * passes only through those calls and a limit can be hit on an exact update. Results are read from
 * the helper's own fields, from window controls and from the journal, where the order of lines
 * shows the order of actions.
 */
#include <gtest/gtest.h>

#include "logic/scripts/global.h"
#include "logic/scripts/library.h"
#include "tests/support/headless_game.h"

namespace ck {
namespace {

using Step = Scenario::Step;

// The step machine driven with a fixed frame time, outside the frame loop.
struct Machine {
    // The game must be declared before the scenario, which is initialised from its logic; members
    // are built in the order of declaration.
    testing::HeadlessGame g;
    Scenario sc{g.logic()};
    int calls = 0;
    // The returned action holds a pointer to this Machine, so the Machine must not be copied or
    // moved once a schedule has been filled. The inner action is captured by value and therefore
    // outlives the temporary passed in.
    Scenario::Action count(Scenario::Action then = {}) {
        return [this, then](Scenario& s) {
            ++calls;
            if (then) then(s);
        };
    }
    // Only the scenario is updated here. The host's own frame loop does not run, so the elapsed
    // value stays at dt for the whole run.
    void run(int frames, double dt) {
        g.host().core().elapsed = dt;
        for (int i = 0; i < frames; ++i) sc.update();
    }
};

// Each row gives the state after a number of updates. Delays are strict: four updates of 0.5 s
// make exactly 2 s and do not fire a delay of 2, the fifth does. The timer then restarts, so after
// seven updates the second step has gathered 1 s, which is not yet above its delay of 1.
TEST(Scenario, StepRules) {
    struct Case {
        const char* name;
        std::function<void(Machine&)> fill;
        int frames;
        double dt;
        // How often the counted action ran, and the 1-based step the machine stands on afterwards.
        int calls, step;
        bool on;
    } cases[] = {
        {"a delay-2 advancing step fires once, strictly after 2 s",
         [](Machine& m) { m.sc.m_schedule[1] = {{2, "Print1", true, m.count()}, {9, "Print1", true, {}}}; },
         4, 0.5, 0, 1, true},
        {"... and on the fifth half second",
         [](Machine& m) { m.sc.m_schedule[1] = {{2, "Print1", true, m.count()}, {9, "Print1", true, {}}}; },
         10, 0.5, 1, 2, true},
        {"the next step's delay counts from 0",
         [](Machine& m) { m.sc.m_schedule[1] = {{2, "Print1", true, {}}, {1, "Print1", true, m.count()}}; },
         7, 0.5, 0, 2, true},
        {"an action keeps running while its step does not advance",
         [](Machine& m) { m.sc.m_schedule[1] = {{0, "Print1", false, m.count()}}; }, 5, 0.5, 5, 1, true},
        {"advance false + nextStep moves one",
         [](Machine& m) {
             // The action itself moves from step 1 to step 2 and the false flag adds nothing. The
             // long delays behind it keep the following steps from firing.
             m.sc.m_schedule[1] = {{0, "Print1", false, m.count([](Scenario& s) { s.nextStep(); })},
                                   {9, "Print1", true, {}}, {9, "Print1", true, {}}};
         },
         1, 0.5, 1, 2, true},
        {"advance true + nextStep moves two",
         [](Machine& m) {
             // Both moves count: the action goes from 1 to 2, then the step's own advance flag
             // goes on to 3.
             m.sc.m_schedule[1] = {{0, "Print1", true, m.count([](Scenario& s) { s.nextStep(); })},
                                   {9, "Print1", true, {}}, {9, "Print1", true, {}}};
         },
         1, 0.5, 1, 3, true},
        {"an action setting its own advance flag advances that frame",
         [](Machine& m) {
             // The flag is looked at after the action has run, so raising it from inside the
             // action works in the same frame.
             m.sc.m_schedule[1] = {{0, "Print1", false, m.count([](Scenario& s) { s.step(1, 1)->advance = true; })},
                                   {9, "Print1", true, {}}};
         },
         1, 0.5, 1, 2, true},
        {"at most one step per frame",
         [](Machine& m) { m.sc.m_schedule[1] = {{0, "a", true, m.count()}, {0, "b", true, m.count()}, Step::Over()}; },
         1, 0.5, 1, 2, true},
        {"the advance flag is read from the schedule current after the action",
         [](Machine& m) {
             // The action lands on step 1 of scene 2, whose flag is false, so the machine stays
             // there. Had the flag of the old step been used, which is true, the result would be
             // step 2.
             m.sc.m_schedule[1] = {{0, "a", true, m.count([](Scenario& s) { s.setScene(2); })}};
             m.sc.m_schedule[2] = {{5, "b", false, {}}};
         },
         1, 0.5, 1, 1, true},
        {"the marker \"over\" switches the machine off",
         [](Machine& m) { m.sc.m_schedule[1] = {{0, "a", true, m.count()}, Step::Over()}; }, 3, 0.5, 1, 2, false},
        {"an empty schedule switches it off",
         [](Machine& m) { m.sc.setScene(4); }, 1, 0.5, 0, 1, false},
        {"lastStep below 1 keeps the value; the next update switches off",
         [](Machine& m) {
             // The first update takes the step from 1 to 0. The second finds no step at 0,
             // switches the machine off and runs no action, so the count stays at 1.
             m.sc.m_schedule[1] = {{0, "a", false, m.count([](Scenario& s) { s.lastStep(); })}};
         },
         2, 0.5, 1, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Machine m;
        c.fill(m);
        m.run(c.frames, c.dt);
        EXPECT_EQ(m.calls, c.calls);
        EXPECT_EQ(m.sc.m_step, c.step);
        EXPECT_EQ(m.sc.m_bSwitchOn, c.on);
    }
}

TEST(Scenario, LastStepBelowOneLogsAndSetSceneRestarts) {
    Machine m;
    m.sc.m_step = 1;
    m.sc.lastStep();
    EXPECT_TRUE(m.g.journal().contains("print", "error*****************Scenario:step cannot be lower than 0!!"));
    m.run(1, 0.5);
    EXPECT_FALSE(m.sc.m_bSwitchOn);
    // Step and timer get odd values while the machine is off, so that the reset of all three
    // fields by setScene() becomes visible.
    m.sc.m_step = 4;
    m.sc.m_timer = 3;
    m.sc.setScene(2);
    EXPECT_EQ(m.sc.m_step, 1);
    EXPECT_EQ(m.sc.m_timer, 0);
    EXPECT_TRUE(m.sc.m_bSwitchOn);
}

TEST(Scenario, FreshCopyRunsTheTestSequence) {
    Machine m;
    // The delays add up to 27 s. The spare second covers the strict comparison, which can cost
    // each step an extra frame.
    m.run(28 * 30, 1.0 / 30);  // delays 1 + 2 + 3 + 4 + 7 + 10 s
    auto lines = m.g.journal().of("print");
    // This has to be an ASSERT, because the loop below indexes the first six lines without a
    // further check.
    ASSERT_GE(lines.size(), 6u);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(lines[i], "Test Scenario:1." + std::to_string(i + 1));
    EXPECT_EQ(m.sc.m_sceneNum, 2);
}

// The sound starts within 40 and is marked stopped beyond 45; the gap keeps a player walking along
// the edge from toggling it. With a loop count the host is told to stop the loop on leaving.
// Without one the loop keeps running, and coming back must not start a second.
TEST(SoundTrigger, StartsInsideStopsBeyondAndNeverStacks) {
    for (std::optional<double> times : {std::optional<double>(-1), std::optional<double>()}) {
        SCOPED_TRACE(times ? "loop count -1" : "no loop count");
        testing::HeadlessGame g;
        Player& p = g.host().world().GetPlayer();
        SoundTrigger t;
        t.m_vCenter = {0, 0, 0};
        t.m_fRadius = 40;
        t.m_fRadiusOff = 45;
        t.m_player = &p;
        t.m_strSound = "audio/amb_fire.ogg";
        t.m_times = times;
        auto at = [&](double x) {
            p.SetPos({x, 0, 0});
            t.update(g.logic());
        };
        // Asks the host, not the trigger, because m_bPlaying can be false while the loop still
        // sounds. An unknown file counts as 0 loops.
        auto loops = [&] {
            auto it = g.host().global().loopingSounds().find(t.m_strSound);
            return it == g.host().global().loopingSounds().end() ? 0 : it->second;
        };
        at(50);
        EXPECT_FALSE(t.m_bPlaying);
        at(39);
        EXPECT_TRUE(t.m_bPlaying);
        EXPECT_EQ(loops(), 1);
        at(44);  // between the radii: nothing changes
        EXPECT_TRUE(t.m_bPlaying);
        at(46);
        EXPECT_FALSE(t.m_bPlaying);
        EXPECT_EQ(loops(), times ? 0 : 1);
        for (int trip = 0; trip < 3; ++trip) {
            at(30);
            at(60);
        }
        EXPECT_LE(loops(), 1);
        // One stop from the first exit at 46 and one from each of the three trips make four.
        EXPECT_EQ(g.journal().of("stopsound").size(), times ? 4u : 0u);
    }
}

TEST(SoundTriggerBugs, BurstsOncePerSecondWhileIdleThenWaitsItsLength) {
    testing::HeadlessGame g;
    // A fixed seed makes the run repeatable, yet the number of repeats is only checked against its
    // range of 2 to 5 rather than against one drawn value.
    g.logic().ownRandom().seed(7);
    Player& p = g.host().world().GetPlayer();
    p.SetPos({0, 0, 0});
    SoundTriggerBugs b;
    b.m_fRadius = 10;
    b.m_player = &p;
    b.m_strSound = "audio/amb_bug.ogg";
    g.host().core().elapsed = 0.6;
    b.update(g.logic());
    EXPECT_FALSE(b.m_bPlaying);
    b.update(g.logic());  // 1.2 s gathered: one try, chance 1
    ASSERT_TRUE(b.m_bPlaying);
    auto bursts = g.journal().of("sound3d");
    ASSERT_EQ(bursts.size(), 1u);
    double n = b.m_length / 2;  // every headless sound lasts 2 s
    EXPECT_GE(n, 2);
    EXPECT_LE(n, 5);
    EXPECT_EQ(bursts[0], "audio/amb_bug.ogg at (0,0,0) r 10 x " + FormatNumber(n));
    b.update(g.logic());  // within the burst: no second try
    EXPECT_EQ(g.journal().of("sound3d").size(), 1u);
    p.SetPos({20, 0, 0});  // leaving only marks it idle; the timer keeps its value
    b.update(g.logic());
    EXPECT_FALSE(b.m_bPlaying);
    // The burst reset the timer, the update within the burst added 0.6 s, and the update that
    // noticed the player leaving added nothing.
    EXPECT_DOUBLE_EQ(b.m_timer, 0.6);
}

// Starting a track first stops the one before it. "bgm" and "boss" loop, while "win" plays once.
TEST(GameMusic, WinAfterBgmStopsBgmAndPlaysOnce) {
    testing::HeadlessGame g;
    GameMusic m;
    m.m_mscList = {{"bgm", "audio/bgm.ogg"}, {"win", "audio/win.ogg"}, {"lose", "audio/lose.ogg"},
                   {"boss", "audio/boss.ogg"}};
    m.playMsc(g.logic(), "bgm");
    m.playMsc(g.logic(), "win");
    EXPECT_EQ(g.journal().of("music"),
              (std::vector<std::string>{"audio/bgm.ogg loop fade 2", "audio/win.ogg once fade 2"}));
    EXPECT_EQ(g.journal().of("stopsound"), std::vector<std::string>{"audio/bgm.ogg"});
    EXPECT_TRUE(g.journal().contains("print", "play bgm"));
    m.playMsc(g.logic(), "other");  // stops win, starts nothing, leaves nothing to stop
    // Nothing is playing after the unknown name, so this start must not log a third stop.
    m.playMsc(g.logic(), "boss");
    EXPECT_EQ(g.journal().of("stopsound"), (std::vector<std::string>{"audio/bgm.ogg", "audio/win.ogg"}));
    EXPECT_EQ(g.journal().of("music").back(), "audio/boss.ogg loop fade 2");
}

// The empty name ends the list, so "never.ogg" is not played although it has a valid name.
TEST(EnvSound, PlaysEveryNameUpToTheFirstGapLooping) {
    testing::HeadlessGame g;
    EnvSound e;
    e.m_soundList = {"wind.ogg", "birds.ogg", "", "never.ogg"};
    e.play(g.logic());
    EXPECT_EQ(e.m_path, "audio\\");
    // The host names the files with forward slashes.
    EXPECT_EQ(g.journal().of("sound"), (std::vector<std::string>{"audio/wind.ogg loop", "audio/birds.ogg loop"}));
}

}  // namespace
}  // namespace ck

namespace ck {
namespace {

template <class T>
T& Control(testing::HeadlessGame& g, std::string_view window, std::string_view control) {
    return testing::ControlOf<T>(g, window, control);
}

// Each tick needs more than 1 s, and 0.3 s steps pass it on the fourth update with 1.2 s. Since
// the extra 0.2 s is dropped, the four ticks from 3 to -1 take 16 updates; carrying it over would
// take only 14.
TEST(TimerWindow, CountsDownWholeSecondsAndHidesOneSecondAfterZero) {
    testing::HeadlessGame g;
    TimerWindow tw;
    g.logic().module<scripts::library>().showTimerWindow(tw, 3);
    EXPECT_TRUE(g.Visible("timecount"));
    EXPECT_EQ(Control<headless::HStatic>(g, "timecount", "SkipFont").st.text, "SkipCount");
    std::vector<double> shown{Control<headless::HNumber>(g, "timecount", "Time").number};
    g.host().core().elapsed = 0.3;  // the excess over each second is dropped
    int hiddenAt = 0;
    // The limit of 20 updates stops the loop if the window never hides; hiddenAt then stays 0 and
    // the check fails.
    for (int i = 1; i <= 20 && !hiddenAt; ++i) {
        tw.update(g.logic());
        double n = Control<headless::HNumber>(g, "timecount", "Time").number;
        if (n != shown.back()) shown.push_back(n);
        if (!g.Visible("timecount")) hiddenAt = i;
    }
    EXPECT_EQ(shown, (std::vector<double>{3, 2, 1, 0, -1}));
    EXPECT_EQ(hiddenAt, 16);  // four updates of 0.3 s to each whole second
    EXPECT_FALSE(tw.m_bSwitchOn);
}

// The skip flag is acted on by the next update, with only 0.2 s gathered, so the number still
// reads 5. The flag has to be cleared there, or it would end the next countdown at once.
TEST(TimerWindow, SkipEndsItWithoutAWholeSecondAndClearsTheFlag) {
    testing::HeadlessGame g;
    TimerWindow tw;
    g.logic().module<scripts::library>().showTimerWindow(tw, 5, std::string("SkipWin"));
    EXPECT_EQ(Control<headless::HStatic>(g, "timecount", "SkipFont").st.text, "SkipWin");
    g.host().core().elapsed = 0.1;
    tw.update(g.logic());
    g.logic().global().msg_SkipCount = true;
    tw.update(g.logic());
    EXPECT_FALSE(tw.m_bSwitchOn);
    EXPECT_FALSE(g.Visible("timecount"));
    EXPECT_FALSE(g.logic().global().msg_SkipCount);
    EXPECT_EQ(Control<headless::HNumber>(g, "timecount", "Time").number, 5);
}

TEST(Library, ResultFiguresSplitTheTimerAndClearTheLevelScore) {
    struct Case {
        bool win;
        // The timer is in seconds and splits into hours, minutes and a rest that keeps its
        // fraction: 3725.5 = 1 x 3600 + 2 x 60 + 5.5.
        double grade, timer, hours, minutes, seconds, shownGrade;
    } cases[] = {
        {true, 3, 3725.5, 1, 2, 5.5, 3},
        {true, 6, 59.25, 0, 0, 59.25, 6},
        {false, 4, 7200, 2, 0, 0, 1},  // the defeat screen always shows grade 1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.timer);
        testing::HeadlessGame g;
        // A value other than 0 is needed here to show that filling the result screen clears the
        // level score.
        g.logic().global().g_curLevelScore = 77;
        auto& lib = g.logic().module<scripts::library>();
        if (c.win) lib.SetGameWinData(c.grade, c.timer, 120, 900);
        else lib.SetGameLoseData(c.grade, c.timer, 120, 900);
        const char* w = c.win ? "winmenu" : "losemenu";
        auto num = [&](const char* control) { return Control<headless::HNumber>(g, w, control).number; };
        EXPECT_EQ(num("Item1figure"), c.hours);
        EXPECT_EQ(num("Item4figure"), c.minutes);
        EXPECT_DOUBLE_EQ(num("Item5figure"), c.seconds);
        EXPECT_EQ(num("Item2figure"), 120);
        EXPECT_EQ(num("Item6figure"), 900);
        EXPECT_EQ(Control<headless::HGradeStars>(g, w, "Achieve").grade, c.shownGrade);
        EXPECT_EQ(g.logic().global().g_curLevelScore, 0);
    }
}

TEST(Library, TeachInfoShowsThePromptWithOrWithoutItsSkipHint) {
    for (bool skip : {true, false}) {
        SCOPED_TRACE(skip);
        testing::HeadlessGame g;
        g.logic().module<scripts::library>().SetTeachInfo("teach_move", {}, skip);
        EXPECT_TRUE(g.Visible("prompt"));
        EXPECT_TRUE(g.logic().global().g_bShowPrompt);
        EXPECT_EQ(Control<headless::HStatic>(g, "prompt", "BackGround").st.text, "teach_move");
        auto& ani = Control<headless::HStatic>(g, "prompt", "SkipAni");
        EXPECT_EQ(ani.st.visible, skip);
        EXPECT_EQ(ani.st.animation, skip ? -1 : 0);
        g.logic().module<scripts::library>().ClosePrompt();
        EXPECT_FALSE(g.Visible("prompt"));
        // Closing hides the window but leaves this flag raised, so the flag cannot be used to tell
        // whether the prompt is on screen.
        EXPECT_TRUE(g.logic().global().g_bShowPrompt);
    }
}

}  // namespace
}  // namespace ck
