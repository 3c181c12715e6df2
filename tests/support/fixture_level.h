// A battle level on the fixture scene, listed for tests only at scene 2 (its map's
// settings) and a level of the test's choice: two points on the two entry markers, two
// waves, a route of its own along the markers to the crystal, the scene's two tower sites.
#pragma once

#include <memory>
#include <vector>

#include "host/host.h"
#include "logic/scripts/levels/battle_level.h"
#include "logic/core/game.h"
#include "tests/support/fixture_routes.h"

namespace ck::testing {

class FixtureLevel : public scripts::BattleLevel {
public:
    static constexpr const char* kPath = "test/fixture_level";
    static constexpr const char* kSceneFile = "scene/levels/fixture/fixture.lv";
    static constexpr double kScene = 2;
    // Strong enough that their numbers break the crystal.
    static constexpr const char* kFighter = "gbl_ft_lv4";
    static constexpr const char* kArcher = "gbl_ac_fire";

    FixtureLevel(Game& game, double level) : BattleLevel(game, kPath, kScene, level) {
        // Behind the crystal, out of reach of those that strike it: a player who does
        // nothing lets it fall.
        m_playerPos = {0, 0, -10};
        m_crystalPos = {0, 0, 0};
        m_waveMgr.init = [](WaveMgr& w, scripts::LevelScriptTable* l) {
            Global& global = w.game().host().global();
            w.TakeLevel(l);
            w.AddPoint("westPoint", global.GetSpherePos("AIPoints1"),
                       {{kFighter, kFighter}, {kArcher}, Over, {kFighter, kFighter, kFighter}, Over});
            w.AddPoint("eastPoint", global.GetSpherePos("AIPoints2"),
                       {{kFighter}, {kFighter}, Over, {kFighter, kArcher}, Over});
            w.m_remainsLimit = {1, 1, 99, 1, 99};
            w.m_intervalList = {0, 2, 1, 0, 1};
            w.SetGoldBudget(1000, 0.5);
        };
    }
    void BuildRoutes() override { routes = FixtureRoutes(host()); }
    void FillTowerSites(std::vector<Vector3>& sites) override { sites = {{-8, 0, 4}, {8, 0, 4}}; }

    std::vector<std::shared_ptr<RoutePoint>> routes;
};

template <int Level>
std::unique_ptr<scripts::LevelScriptTable> MakeFixtureLevel(Game& game) {
    return std::make_unique<FixtureLevel>(game, Level);
}

// The fixture level in place of the scene list's entry for scene 2 and that level.
template <int Level>
void ListFixtureLevel(Game& game) {
    game.module<scripts::LevelTables>().ListForTest(
        FixtureLevel::kScene, Level, {FixtureLevel::kPath, FixtureLevel::kSceneFile, &MakeFixtureLevel<Level>});
}

}  // namespace ck::testing
