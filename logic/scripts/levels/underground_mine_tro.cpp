/*
 * Sets up and runs the mine's escape level from a table of timed groups, where each wave gives
 * every point a group or an empty tick. Init() brings up the map, the escape counter, the waves
 * and the towers, and ends with the tip. Update() then advances the scripted sequence ahead of the
 * timer and the waves.
 */
#include "logic/scripts/levels/underground_mine_tro.h"

namespace ck::scripts::levels {

const EscapePlan& underground_mine_tro::Plan() {
    using G = TroGroup;
    // The sum spans delay, runs and pauses together. With 50, 20, 10, 0 a point runs 20, pauses 10
    // and runs 20 again; with 40, 20, 0, 20 it waits 20 and then runs 20.
    static const EscapePlan plan{
        // Labels are no keys: the rail-head point shares the second point's.
        .points = {{"northPoint", 1}, {"southPoint", 2}, {"southPoint", 14}},
        .waves =
            {
                // sum, run, pause, delay, library group, row: northPoint, southPoint, the rail head
                {G{50, 20, 10, 0, 3, RI(8, 12)}, G{40, 20, 0, 20, 3, Fix(12)}, EmptyTick},
                {G{40, 10, 10, 10, 3, Fix(14)}, G{50, 10, 10, 0, 3, RI(12, 16)}, EmptyTick},
                {G{50, 20, 10, 0, 4, RI(1, 5)}, G{50, 20, 10, 10, 4, Fix(2)}, EmptyTick},
                {G{50, 20, 10, 0, 5, RI(16, 20)}, G{40, 40, 0, 0, 5, Fix(1)}, G{40, 1, 20, 0, 5, Fix(20)}},
                {G{50, 10, 10, 0, 5, Fix(2)}, G{50, 20, 10, 0, 5, RI(2, 6)}, G{40, 1, 15, 15, 5, RI(16, 20)}},
                {G{30, 30, 0, 0, 5, RI(1, 4)}, G{30, 30, 0, 0, 5, RI(1, 4)}, G{30, 1, 15, 15, 5, RI(17, 20)}},
                {G{70, 30, 10, 0, 5, Fix(6)}, G{50, 30, 0, 20, 5, RI(3, 8)}, G{50, 1, 10, 0, 5, RI(16, 20)}},
            },
        .limit = 35,
        .respawnInterval = std::nullopt,
        // 40 and 39 entries for 14 slots.
        .remainsLimit = std::vector<double>{1, 20, 20, 20, 20, 99, 1, 20, 20, 99, 1, 7, 9, 10, 8, 99, 1, 20, 2, 13,
                                            16, 99, 1, 13, 13, 20, 20, 99, 1, 13, 13, 25, 25, 99, 1, 13, 13, 1, 3, 99},
        .intervalList = std::vector<double>{1, 6, 15, 6, 10, 1, 1, 6, 6, 1, 1, 6, 6, 6, 1, 1, 6, 6, 6, 6,
                                            1, 1, 6, 6, 6, 6, 1, 1, 6, 6, 6, 6, 1, 1, 6, 6, 6, 30, 1},
        .gold = 10000,
        .dropRate = 0.35,
    };
    return plan;
}

underground_mine_tro::underground_mine_tro(Game& game) : EscapeLevel(game, kPath, 6, Plan()) {
    m_playerPos = {-29.76, -4.91, -38.74};
    // The crystal keeps the x and z it has in the challenge but lies 39996 lower, far below the
    // map.
    m_crystalPos = {-19.74, -40000.16, -35.95};
}

void underground_mine_tro::Init() {
    LevelScriptTable::Init();
    BuildRoutes();
    ShowEscapeCounter();
    TakeCurrent();
    PlaceCamera();
    PlacePlayer();
    PlaceCrystal();
    ResetWaves();
    StartMusic();
    SetTowerBudget();
    BuildTowers();
    StartTip();
}

void underground_mine_tro::Update() {
    LevelScriptTable::Update();
    // Runs before the timer and the waves, so that they see its changes in the same update.
    UpdateSequence();
    AdvanceTimer();
    UpdateWaves();
    UpdatePortals();
    UpdateTowers();
}

}  // namespace ck::scripts::levels
