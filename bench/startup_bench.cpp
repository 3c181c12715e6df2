// Start-up: GameInit with the load of a saved record, as a player's second start runs it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "headless/headless_host.h"
#include "logic/core/game.h"

namespace {

void GameInitWithRecordLoad(benchmark::State& state) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("crystalkeep-bench-start-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    ck::headless::HeadlessOptions options;
    options.savePath = (dir / "save.json").string();
    {  // the first start writes the record that every measured start loads
        ck::headless::HeadlessHost host(options);
        ck::Game game(host.host());
        host.attach(game);
        host.Boot();
        host.Frames(3);
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto host = std::make_unique<ck::headless::HeadlessHost>(options);
        auto game = std::make_unique<ck::Game>(host->host());
        host->attach(*game);
        state.ResumeTiming();
        game->GameInit();
        state.PauseTiming();
        game.reset();
        host.reset();
        state.ResumeTiming();
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
}
BENCHMARK(GameInitWithRecordLoad)->Unit(benchmark::kMillisecond);

}  // namespace
