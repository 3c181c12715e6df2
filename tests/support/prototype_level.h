// The prototype battle levels, which no scene lists, listed for a test at a scene and
// level of its choice: LoadOver makes the module's table there, and the timed load loads
// the given scene file. There is no fire map, so fireland_01 runs on the test field.
#pragma once

#include <string>
#include <string_view>

#include "cli/play.h"
#include "logic/GameEntry.h"
#include "logic/core/game.h"
#include "logic/scripts/levels/fireland_01.h"
#include "logic/scripts/levels/level_table.h"
#include "logic/scripts/levels/town_day.h"
#include "tests/support/headless_game.h"

namespace ck::testing {

inline constexpr const char* kTestFieldFile = "scene/levels/fixture/fixture.lv";

template <class Level>
void ListPrototype(Game& game, double scene, double level, std::string sceneFile) {
    auto& levels = game.module<scripts::LevelTables>();
    levels.ListForTest(scene, level, {Level::kPath, std::move(sceneFile), scripts::LevelTables::Factories().at(Level::kPath)});
}

// fireland_01 on the test field as scene 2, town_day on the day town's scene 3, each as level 1.
struct Prototype {
    std::string_view path;
    double scene;
    void (*list)(Game&);
};
inline void ListFireland(Game& game) { ListPrototype<scripts::levels::fireland_01>(game, 2, 1, kTestFieldFile); }
inline void ListTownDay(Game& game) {
    ListPrototype<scripts::levels::town_day>(game, 3, 1, *GameEntry::SceneFileOf(3));
}
inline constexpr Prototype kFireland{scripts::levels::fireland_01::kPath, 2, &ListFireland};
inline constexpr Prototype kTownDay{scripts::levels::town_day::kPath, 3, &ListTownDay};

// A prototype listed, the game booted to its main menu and the level loaded as the front
// end loads a level, up to its Init.
struct PrototypeRun {
    PrototypeRun(const Prototype& p, const char* agent = "idle", headless::HeadlessOptions o = {})
        : g(std::move(o)), run(g.host(), g.logic(), {.scene = p.scene, .level = 1, .agent = agent}) {
        p.list(g.logic());
    }
    // False, with the reason in `run.error()`, where the level does not start.
    bool Start() {
        if (!run.Boot()) return false;
        run.Enter();
        return run.WaitForStart();
    }
    template <class Level>
    Level* level() {
        return dynamic_cast<Level*>(g.logic().module<scripts::LevelTables>().current());
    }
    HeadlessGame g;
    play::LevelPlay run;
};

}  // namespace ck::testing
