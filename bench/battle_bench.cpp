// A fixed battle on the fixture scene with 10, 100 and 1,000 enemies: they walk in,
// pass the route spheres and strike the crystal, while the player, two towers and
// the spheres work on them. Each iteration is one frame of the whole host (logic,
// simulation and journal); the counters give the mean frame, the busiest frame, the
// time per enemy and the cost of one more.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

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

// The fixed battle with `count` enemies, ready for its first frame.
struct Battlefield {
    explicit Battlefield(int count) : game(host.host()) {
        host.attach(game);
        auto& world = host.world();
        world.sceneLoaded("scene/levels/fixture/fixture.lv");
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
    }
    // Seconds of one frame.
    double Frame() {
        auto t0 = std::chrono::steady_clock::now();
        host.Frame();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    headless::HeadlessHost host;
    Game game;
    std::vector<std::shared_ptr<Counting>> tables;
};

constexpr long kFrames = 2700;

// Besides the mean and busiest frame, the cost of one more enemy: the difference to the
// same battle with a tenth of the enemies, played as many frames just before, per enemy
// between them. The frame's fixed part (the logic's frame, the crystal, the towers, the
// player) weighs on the small battles' time per enemy; this figure leaves it out.
void Battle(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const int fewer = count / 10;
    double fewerTotal = 0;
    {
        Battlefield small(fewer);
        for (long i = 0; i < kFrames; ++i) fewerTotal += small.Frame();
    }
    Battlefield field(count);
    double total = 0, busiest = 0;
    long frames = 0;
    for (auto _ : state) {
        double s = field.Frame();
        total += s;
        busiest = std::max(busiest, s);
        ++frames;
    }
    double mean = frames ? total / frames : 0;
    state.counters["frame_us"] = mean * 1e6;
    state.counters["busiest_us"] = busiest * 1e6;
    state.counters["per_enemy_ns"] = mean / count * 1e9;
    state.counters["marginal_ns"] = (mean - fewerTotal / kFrames) / (count - fewer) * 1e9;
    state.counters["enemies"] = field.host.world().GetEnemyCount();
}
BENCHMARK(Battle)->Arg(10)->Arg(100)->Arg(1000)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
