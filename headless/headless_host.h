// Our stand-in for the native host: every host interface in memory, deterministic,
// with a journal of everything a player could see or hear.
#pragma once

#include <functional>
#include <memory>

#include "host/host.h"
#include "headless/core.h"
#include "headless/global.h"
#include "headless/level.h"
#include "headless/managers/managers.h"
#include "headless/managers/pet_manager.h"
#include "headless/managers/property_mgr.h"
#include "headless/sim/bev.h"
#include "headless/sim/pickups.h"
#include "headless/sim/world.h"
#include "headless/store.h"
#include "headless/ui/window_system.h"

namespace ck::headless {

class HeadlessHost {
public:
    explicit HeadlessHost(HeadlessOptions options = {});
    ~HeadlessHost();

    Host& host() { return *host_; }
    void attach(Entry& logic) { core_.logic = &logic; }
    // Start-up as the host runs it: GameInit, then the language to the loader.
    void Boot();

    // One frame: the clock, the pending load step, the global Update, the level
    // script, the actors' frame handlers, then the window timers.
    void Frame();
    void Frames(long n) {
        for (long i = 0; i < n; ++i) Frame();
    }
    void Seconds(double s);
    // Called first in every frame: the agent that plays, or a test's queued input.
    std::function<void(HeadlessHost&)> input;

    // Seconds spent in each part of the frames since it was given (the benchmarks'): the
    // input (the agent), the logic's own calls (the load steps, the camera's end, the
    // global and level Updates, the entities' frame handlers), the simulation (which calls
    // the logic's event handlers as things happen), and the windows, journal and rest.
    struct FrameTimes {
        double input = 0, logic = 0, simulation = 0, rest = 0;
    };
    void timeFrames(FrameTimes* times) { times_ = times; }

    HostCore& core() { return core_; }
    Journal& journal() { return core_.journal; }
    RandomSource& random() { return core_.random; }
    HGlobal& global() { return global_; }
    HLevel& level() { return level_; }
    WindowSystem& windows() { return windows_; }
    World& world() { return world_; }
    Store& store() { return store_; }
    HUserItemMgr& items() { return items_; }
    HPropertyMgr& property() { return property_; }
    HPetManager& pets() { return pets_; }
    HTalentTreeMgr& talents() { return talents_; }
    HGameDataMgr& gameData() { return gameData_; }
    HBattle& battle() { return battle_; }
    HHostFunctions& functions() { return functions_; }
    HSGlobal& sGlobal() { return sGlobal_; }

private:
    void stepLoad();

    HostCore core_;
    Store store_;
    WindowSystem windows_;
    World world_;
    HGlobal global_;
    HLevel level_;
    HUserItemMgr items_;
    HPropertyMgr property_;
    HPetManager pets_;
    HTalentTreeMgr talents_;
    HGameDataMgr gameData_;
    HBattle battle_;
    HHostFunctions functions_;
    HSGlobal sGlobal_{world_, core_};
    std::unique_ptr<Host> host_;
    FrameTimes* times_ = nullptr;
};

}  // namespace ck::headless
