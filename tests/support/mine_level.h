// A story level of the mine, loaded as the front end loads it and started, on a frame
// time whose sums are exact, so that a show's steps fall on known frames.
#pragma once

#include <optional>
#include <string>

#include "cli/play.h"
#include "headless/sim/entities.h"
#include "logic/core/game.h"
#include "logic/scripts/global.h"
#include "logic/scripts/levels/underground_mine_1.h"
#include "tests/support/headless_game.h"

namespace ck::testing {

struct MineLevel {
    static constexpr double kFrame = 0.25;
    // unlock: the unlock count at the difficulty played, set as a record would hold it;
    // none: the fresh record's.
    explicit MineLevel(double level, std::optional<double> unlock = std::nullopt, const char* agent = "idle",
                       double difficulty = 0)
        : g(WithFrameTime(kFrame)),
          run(g.host(), g.logic(), {.scene = 6, .level = level, .difficulty = difficulty, .agent = agent}) {
        EXPECT_TRUE(run.Boot()) << run.error();
        if (unlock) gl().SetUnlockNum(*unlock, Value(difficulty));
        run.Enter();
        EXPECT_TRUE(run.WaitForStart()) << run.error();
        gl().msg_SkipCount = true;  // past the opening count-down
    }
    scripts::levels::MineStory& table() {
        return dynamic_cast<scripts::levels::MineStory&>(*g.logic().module<scripts::LevelTables>().current());
    }
    template <class T>
    T& level() {
        return dynamic_cast<T&>(table());
    }
    scripts::global& gl() { return g.logic().global(); }
    bool input() { return g.host().windows().gameInput(); }
    bool movie() { return g.host().windows().movieScreen(); }
    Entity* camera() { return g.host().global().camera().target; }
    const std::string& music() { return g.host().global().music(); }
    Entity* player() { return &g.host().world().player(); }
    Vector3 sphere(const char* name) { return g.host().global().GetSpherePos(name); }
    double time() { return g.host().core().time; }
    // Frames until the condition holds; false if it does not within the seconds given.
    template <class F>
    bool FramesUntil(F done, double seconds = 120) {
        for (double t = 0; t < seconds; t += kFrame) {
            if (done()) return true;
            g.Frames(1);
        }
        return done();
    }

    HeadlessGame g;
    play::LevelPlay run;
};

inline headless::HEnemy& Sim(Entity* e) { return dynamic_cast<headless::HEnemy&>(*e); }

}  // namespace ck::testing
