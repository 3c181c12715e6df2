// A fixed battle on the fixture scene with 10, 100 and 1,000 enemies: they walk in,
// pass the route spheres and strike the crystal, while the player, two towers and
// the spheres work on them. Each iteration is one frame of the whole host (logic,
// simulation and journal); the counters give the mean frame, the busiest frame and
// the time per enemy.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "headless/headless_host.h"
#include "logic/core/game.h"
#include "logic/core/trigger_table.h"

namespace {

using namespace ck;

// A route sphere whose table counts the entries it hears.
class Counting : public TriggerTable {
public:
    Counting() { OnEnter = "Enter"; }
    void Enter(Entity*) { ++entries; }
    static const MethodTable& Methods() {
        static const MethodTable t{{"Enter", &Counting::Enter}};
        return t;
    }
    const MethodTable& methods() const override { return Methods(); }
    long entries = 0;
};

void Battle(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    headless::HeadlessHost host;
    Game game(host.host());
    host.attach(game);
    auto& world = host.world();
    world.sceneLoaded("scene/levels/fixture/fixture.lv");
    std::vector<std::shared_ptr<Counting>> tables;
    for (const char* name : {"AIPoints1", "AIPoints2", "AIPoints3", "AIPoints4", "AIPoints5"}) {
        GameTrigger& t = world.NewGameTrigger();
        t.CreateSphere(name);
        world.AddEntityRef(&t, group::kTrap);
        tables.push_back(std::make_shared<Counting>());
        t.SetScriptCallback(tables.back());
    }
    CrystalTower& crystal = world.NewCrystalTower();
    crystal.LoadAttribute("crystal");
    crystal.SetMaxHP(1e15);  // it stands for the whole run
    crystal.SetCurHP(1e15);
    world.AddEntityRef(&crystal, group::kCrystal);
    for (const Vector3& site : world.scene()->towers) {
        DefenseTower& t = world.NewDefenseTower();
        t.SetPos(site);
        t.SetAttributeId("dt_fire");
        t.SetAttackInterval(1.5);
        world.AddEntityRef(&t, group::kTower);
        t.ActiveTower();
    }
    Player& player = world.GetPlayer();
    player.SetPos(world.scene()->player);
    player.EnableAutoAttack(true);
    for (int i = 0; i < count; ++i) {
        Enemy& e = world.NewEnemy(EnemyClass::GoblinWarrior);
        e.LoadAttribute("gbl_ft_lv2");
        e.SetMaxHP(1e15);  // no one falls: the number of enemies stays fixed
        e.SetCurHP(1e15);
        double a = 6.283185307179586 * i / count;
        e.SetPos({40 * std::cos(a), 0, 40 * std::sin(a)});
        e.SetAttackAI(i % 4);
        e.SetDetectRange(8);
        world.AddEntityRef(&e, group::kEnemy);
    }
    double total = 0, busiest = 0;
    long frames = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        host.Frame();
        double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        total += s;
        busiest = std::max(busiest, s);
        ++frames;
    }
    double mean = frames ? total / frames : 0;
    state.counters["frame_us"] = mean * 1e6;
    state.counters["busiest_us"] = busiest * 1e6;
    state.counters["per_enemy_ns"] = mean / count * 1e9;
    state.counters["enemies"] = world.GetEnemyCount();
}
BENCHMARK(Battle)->Arg(10)->Arg(100)->Arg(1000)->Iterations(2700)->Unit(benchmark::kMicrosecond);

}  // namespace
