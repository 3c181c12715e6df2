// A story level played to its end by the defender, as `crystalkeep play --scene 4
// --level 3 --difficulty 2 --seed 1` plays it: the time per frame of the whole host
// (logic, simulation and journal), the run's speed against its game time, and the
// heap allocations of its steady frames. A steady frame is one of a running battle
// with no spawn, death, drop or window change in it or in the second before it; a
// player's touch (a tower built or raised), an item or a drop picked up and a minimap
// marker count as such changes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <new>

#include "cli/play.h"
#include "headless/headless_host.h"
#include "logic/core/game.h"
#include "logic/scripts/levels/level_table.h"

namespace {

// Every allocation of the program passes here; the count is read around one frame.
// The program is single-threaded where it counts, so a plain counter serves.
long g_allocations = 0;

}  // namespace

// The replaced pair allocates with malloc and frees with free, which gcc cannot see.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t n) {
    ++g_allocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void* operator new(std::size_t n, std::align_val_t a) {
    ++g_allocations;
    std::size_t align = static_cast<std::size_t>(a);
    if (void* p = std::aligned_alloc(align, (n + align - 1) / align * align)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n, std::align_val_t a) { return operator new(n, a); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace {

using namespace ck;

// Frames of calm a frame needs behind it to count as steady: the first second after a
// spawn, a death, a drop or a window change is not.
constexpr long kSettleFrames = 30;

// Entries of the kinds that tell a frame is not steady, besides spawns and deaths.
long Changes(const headless::Journal& journal) {
    long n = 0;
    for (const char* kind : {"window", "minimap", "touch", "item", "pickgold", "pickblood"}) n += journal.total(kind);
    return n;
}

// A level of seed 1 started as `crystalkeep play` starts it, up to its first playing frame.
struct StartedLevel {
    explicit StartedLevel(const play::PlayOptions& options)
        // The game is attached before the run is made, as the command does.
        : host(Seed1()), game(host.host()), run((host.attach(game), host), game, options) {}
    // False, with the benchmark skipped, when the level does not start.
    bool Start(benchmark::State& state) {
        if (run.Boot()) {
            run.Enter();
            if (run.WaitForStart()) return true;
        }
        state.SkipWithError(run.error().c_str());
        return false;
    }
    static headless::HeadlessOptions Seed1() {
        headless::HeadlessOptions o;
        o.seed = 1;
        return o;
    }
    headless::HeadlessHost host;
    Game game;
    play::LevelPlay run;
};

// Tells which frames are steady: taken before a frame, asked after it.
class SteadyWatch {
public:
    explicit SteadyWatch(headless::HeadlessHost& host) : world_(host.world()), journal_(host.journal()) {}
    void Before() {
        made_ = world_.made();
        live_ = world_.live().size();
        changes_ = Changes(journal_);
        deaths_ = journal_.total("death");
    }
    bool After() {
        const bool quiet = world_.made() == made_ && world_.live().size() == live_ &&
                           Changes(journal_) == changes_ && journal_.total("death") == deaths_ &&
                           world_.GetEnemyCount() > 0;
        calm_ = quiet ? calm_ + 1 : 0;
        return calm_ > kSettleFrames;
    }

private:
    headless::World& world_;
    const headless::Journal& journal_;
    size_t made_ = 0, live_ = 0;
    long changes_ = 0, deaths_ = 0, calm_ = 0;
};

void PlayStory(benchmark::State& state, double scene, double level, double difficulty) {
    double frameSeconds = 0, gameSeconds = 0;
    long frames = 0, steady = 0, steadyAllocations = 0, steadyAllocating = 0, busiestSteady = 0;
    for (auto _ : state) {
        StartedLevel started({.scene = scene, .level = level, .difficulty = difficulty});
        if (!started.Start(state)) return;
        auto& host = started.host;
        auto& run = started.run;
        SteadyWatch watch(host);
        const double start = host.core().time;
        while (!run.outcome() && host.core().time - start < 30 * 60) {
            watch.Before();
            const long before = g_allocations;
            auto t0 = std::chrono::steady_clock::now();
            host.Frame();
            frameSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            const long allocations = g_allocations - before;
            ++frames;
            if (watch.After()) {
                ++steady;
                steadyAllocations += allocations;
                if (allocations > 0) ++steadyAllocating;
                busiestSteady = std::max(busiestSteady, allocations);
            }
        }
        gameSeconds += host.core().time - start;
    }
    const double perFrame = frames ? frameSeconds / frames : 0;
    state.counters["frame_us"] = perFrame * 1e6;
    state.counters["x_real_time"] = frameSeconds > 0 ? gameSeconds / frameSeconds : 0;
    state.counters["steady_frames"] = static_cast<double>(steady);
    state.counters["allocs_per_steady_frame"] = steady ? static_cast<double>(steadyAllocations) / steady : 0;
    state.counters["allocating_steady_frames"] = static_cast<double>(steadyAllocating);
    state.counters["most_allocs_steady_frame"] = static_cast<double>(busiestSteady);
}
void StoryLevel(benchmark::State& state) {
    PlayStory(state, 4, static_cast<double>(state.range(0)), static_cast<double>(state.range(1)));
}
void OtherStoryLevel(benchmark::State& state) {
    PlayStory(state, static_cast<double>(state.range(0)), static_cast<double>(state.range(1)),
              static_cast<double>(state.range(2)));
}

// Scene 4's story levels at each difficulty; level 3 at hell with seed 1 is the reference run.
BENCHMARK(StoryLevel)
    ->ArgsProduct({{1, 2, 3}, {0, 1, 2}})
    ->ArgNames({"level", "difficulty"})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// The other maps' story levels, the same way.
BENCHMARK(OtherStoryLevel)
    ->ArgsProduct({{5, 6}, {1, 2, 3}, {0, 1, 2}})
    ->ArgNames({"scene", "level", "difficulty"})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// The busiest wave of the busiest level: the last story level at hell, seed 1, where the
// defender faces 24 live enemies at once (as many as any level holds at any difficulty;
// of the three levels that reach 24 it is the longest). The level is played to its end;
// the wave with the most live enemies at once is reported: the logic's own time per frame
// (its load steps, Updates and entity frame handlers, without the simulation, which calls
// the logic's event handlers as things happen), the simulation's, the whole frame's, and
// the allocations of its steady frames; and the whole level's speed against game time.
void BusiestWave(benchmark::State& state) {
    struct Wave {
        double peak = 0;
        long frames = 0, steady = 0, steadyAllocations = 0;
        headless::HeadlessHost::FrameTimes times;
        double frameSeconds = 0;
    };
    std::map<double, Wave> waves;
    double levelSeconds = 0, gameSeconds = 0;
    long runs = 0;
    for (auto _ : state) {
        waves.clear();
        StartedLevel started({.scene = 6, .level = 3, .difficulty = 2});
        if (!started.Start(state)) return;
        auto& host = started.host;
        auto& run = started.run;
        SteadyWatch watch(host);
        const double start = host.core().time;
        const auto levelStart = std::chrono::steady_clock::now();
        while (!run.outcome() && host.core().time - start < 30 * 60) {
            const auto* table = started.game.module<scripts::LevelTables>().current();
            Wave& wave = waves[table ? table->m_waveMgr.m_waveCnt : 0];
            watch.Before();
            headless::HeadlessHost::FrameTimes times;
            host.timeFrames(&times);
            const long before = g_allocations;
            auto t0 = std::chrono::steady_clock::now();
            host.Frame();
            const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            const long allocations = g_allocations - before;
            host.timeFrames(nullptr);
            ++wave.frames;
            wave.frameSeconds += took;
            wave.times.input += times.input;
            wave.times.logic += times.logic;
            wave.times.simulation += times.simulation;
            wave.times.rest += times.rest;
            wave.peak = std::max(wave.peak, host.world().GetEnemyCount());
            if (watch.After()) {
                ++wave.steady;
                wave.steadyAllocations += allocations;
            }
        }
        levelSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - levelStart).count();
        gameSeconds += host.core().time - start;
        ++runs;
    }
    double busiest = 0;
    for (const auto& [n, w] : waves)
        if (w.peak > waves[busiest].peak) busiest = n;
    const Wave& w = waves[busiest];
    const double frames = static_cast<double>(std::max(w.frames, 1L));
    state.counters["wave"] = busiest;
    state.counters["live_peak"] = w.peak;
    state.counters["logic_us"] = w.times.logic / frames * 1e6;
    state.counters["simulation_us"] = w.times.simulation / frames * 1e6;
    state.counters["agent_us"] = w.times.input / frames * 1e6;
    state.counters["frame_us"] = w.frameSeconds / frames * 1e6;
    state.counters["steady_frames"] = static_cast<double>(w.steady);
    state.counters["allocs_per_steady_frame"] = w.steady ? static_cast<double>(w.steadyAllocations) / w.steady : 0;
    state.counters["level_ms"] = runs ? levelSeconds / runs * 1e3 : 0;
    state.counters["x_real_time"] = levelSeconds > 0 ? gameSeconds / levelSeconds : 0;
}
BENCHMARK(BusiestWave)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
