// Baselines: one logic frame of a booted game, and a save round trip through the store.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "headless/headless_host.h"
#include "logic/core/game.h"

namespace {

void LogicFrame(benchmark::State& state) {
    ck::headless::HeadlessHost host;
    ck::Game game(host.host());
    host.attach(game);
    game.GameInit();
    for (auto _ : state) host.Frame();
}
BENCHMARK(LogicFrame);

// About the size of the game's saved record: named fields of each kind plus a numbered block.
ck::Value SaveRecord() {
    auto t = std::make_shared<ck::Table>();
    for (int i = 0; i < 60; ++i) t->set("g_num" + std::to_string(i), i * 1.5);
    for (int i = 0; i < 30; ++i) t->set("g_flag" + std::to_string(i), i % 2 == 0);
    for (int i = 0; i < 30; ++i) t->set("g_name" + std::to_string(i), "pet_" + std::to_string(i));
    auto numbered = std::make_shared<ck::Table>();
    for (int i = 1; i <= 60; ++i) numbered->set(i, i * 10);
    t->set("data", ck::Value(numbered));
    return ck::Value(t);
}

void SaveRoundTrip(benchmark::State& state) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("crystalkeep-bench-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    ck::headless::Store store((dir / "save.json").string());
    ck::Value record = SaveRecord();
    for (auto _ : state) {
        store.write(record, 1.3);
        auto loaded = store.read();
        benchmark::DoNotOptimize(loaded);
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
}
BENCHMARK(SaveRoundTrip)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
