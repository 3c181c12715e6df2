/*
 * Holds the wave plan of the night town's escape level and the order of its start and frame steps.
 * The constructor passes the plan and positions to the base, Init sets up the scene before it
 * resets the waves, and Update runs the sequence step ahead of towers, timer and waves.
 */
#include "logic/scripts/levels/town_night_tro.h"

#include "host/host.h"
#include "logic/core/game.h"

namespace ck::scripts::levels {

const EscapePlan& town_night_tro::Plan() {
    using G = TroGroup;
    // Both pace lists are runs of a value and its count. Each of the five waves takes 1 + 5 + 1 =
    // 7 entries, which gives the 35 of limit, so the two lists and limit have to change together.
    // EmptyTick keeps the place of a point that sends nothing in a wave.
    static const EscapePlan plan{
        .points = {{"northPoint", 1}, {"southPoint", 3}, {"westPoint", 4}, {"eastPoint", 2}},
        .waves =
            {
                // sum, run, pause, delay, library group, row: northPoint, southPoint, westPoint, eastPoint
                {G{20, 20, 0, 0, 4, RI(1, 4)}, G{30, 10, 0, 20, 4, RI(2, 5)}, G{40, 10, 0, 30, 3, RI(2, 4)}, EmptyTick},
                {G{40, 10, 0, 30, 3, RI(2, 5)}, G{30, 10, 0, 20, 3, RI(2, 6)}, G{40, 10, 0, 30, 3, RI(3, 6)},
                 G{20, 20, 0, 0, 3, RI(3, 6)}},
                {G{20, 10, 0, 10, 3, RI(8, 11)}, G{40, 15, 0, 25, 4, Fix(3)}, G{50, 10, 10, 0, 3, RI(11, 14)},
                 G{40, 10, 0, 30, 3, Fix(13)}},
                {G{20, 20, 0, 20, 3, RI(14, 17)}, G{30, 15, 0, 15, 3, RI(13, 16)}, G{40, 10, 0, 30, 3, Fix(15)}, EmptyTick},
                {G{50, 20, 10, 0, 3, Fix(19)}, G{35, 20, 0, 15, 3, RI(18, 20)}, G{40, 20, 0, 20, 3, Fix(21)},
                 G{50, 15, 0, 35, 4, RI(5, 8)}},
            },
        .limit = 35,
        // 35 entries for 10 slots.
        .remainsLimit = Runs({{1, 1}, {8, 5}, {99, 1}, {1, 1}, {11, 5}, {99, 1}, {1, 1}, {13, 5}, {99, 1},
                              {1, 1}, {14, 5}, {99, 1}, {1, 1}, {16, 5}, {99, 1}}),
        .intervalList = Runs({{1, 1}, {6, 5}, {1, 1}, {1, 1}, {6, 5}, {1, 1}, {1, 1}, {6, 5}, {1, 1},
                              {1, 1}, {6, 5}, {1, 1}, {1, 1}, {6, 5}, {1, 1}}),
        .gold = 8000,
        .dropRate = 0.3,
        .towerSites = {{-3.73, 3.53, -21.02}, {-3.91, 3.53, 19.6}, {-48.94, 2.45, 6.67}, {45.04, 2.27, 6.52}},
    };
    return plan;
}

town_night_tro::town_night_tro(Game& game) : EscapeLevel(game, kPath, 5, Plan()) {
    m_playerPos = {-15.96, 1.42, 3.37};
    // A height of -10000 puts the crystal far below the map; x and z match the challenge level's
    // crystal.
    m_crystalPos = {-3.26, -10000, -0.68};
}

void town_night_tro::Init() {
    LevelScriptTable::Init();
    BuildRoutes();
    ShowEscapeCounter();
    SetTowerBudget();
    BuildTowers();
    PlaceCamera();
    m_entMgr = &host().global().GetEntityManager();
    PlacePlayer();
    PlaceCrystal();
    ResetWaves();
    StartMusic();
    StartTip();
}

void town_night_tro::Update() {
    LevelScriptTable::Update();
    UpdateSequence();
    UpdateTowers();
    UpdateAmbience();
    AdvanceTimer();
    UpdateWaves();
}

}  // namespace ck::scripts::levels
