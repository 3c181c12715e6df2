// What the five escape levels share: enemies walk the map's escape graph to the goal on
// "Central", every wave is drawn anew at each start from the enemy libraries, and the
// level is lost when the escaped reach its limit. The first time any of them is played
// the first-time tip holds the waves off. Each level brings its plan and its own order
// of the frame's steps.
#pragma once

#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "host/vector3.h"
#include "logic/scripts/levels/battle_level.h"
#include "logic/scripts/levels/challenge_level.h"

namespace ck::scripts::levels {

// One wave's group at one point: GenerateTroWave(sum, run, pause, delay) over the library
// `row` (fixed or drawn) of group `library` of WaveLibrary.
struct TroGroup {
    double sum, run, pause, delay, library;
    PlanDraw row;
};
// A cell of the wave tables; none is one empty tick.
using TroCell = std::optional<TroGroup>;
inline constexpr TroCell EmptyTick = std::nullopt;

// A pacing array written as runs of one value: {{1, 1}, {8, 7}} is 1 and then seven 8s.
std::vector<double> Runs(std::initializer_list<std::pair<double, int>> runs);

struct EscapePlan {
    struct Point {
        const char* name;
        int routePoint;  // its entry of Points
    };
    std::vector<Point> points;
    std::vector<std::vector<TroCell>> waves;  // one row per wave, one cell per point
    bool listByList = false;                  // each point's list made whole before the next point's
    double limit;                             // escaped enemies that lose the level
    // The fixed part of each point's tick; none keeps the spawn point's own.
    std::optional<double> respawnInterval = 1.2;
    // None: the wave manager's own arrays.
    std::optional<std::vector<double>> remainsLimit, intervalList;
    double gold, dropRate;
    std::vector<Vector3> towerSites;  // none: the route graph has filled them
};

class EscapeLevel : public BattleLevel {
public:
    EscapeLevel(Game& game, const char* path, double scene, const EscapePlan& plan);

    const EscapePlan& plan() const { return plan_; }

    // Init's steps of their own: the escape counter, and the first-time tip last.
    void ShowEscapeCounter();
    void StartTip();
    void FillTowerSites(std::vector<Vector3>& dt_pos) override;

    // The plan's waves on this wave manager; the override that the reset runs.
    static void Generate(WaveMgr& wave, LevelScriptTable* level);

private:
    SpawnSlot Group(const TroCell& cell) const;

    const EscapePlan& plan_;
};

}  // namespace ck::scripts::levels
