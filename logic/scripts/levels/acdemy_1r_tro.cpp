/*
 * Sets up and runs an escape level of ten waves from one point. Plan() keeps the waves, budget and
 * tower sites as data for EscapeLevel, Init() builds the level and its counter in a fixed order,
 * and Update() moves the sequence on before the timer, the waves and the towers.
 */
#include "logic/scripts/levels/acdemy_1r_tro.h"

#include "logic/core/game.h"
#include "logic/scripts/global.h"

namespace ck::scripts::levels {

const EscapePlan& acdemy_1r_tro::Plan() {
    using G = TroGroup;
    // Both ends of the row range rise with each wave, from 1 to 4 up to 14 to 17, while
    // neighbouring ranges overlap. The run equals the sum except in waves 2, 4 and 5, where it is
    // smaller: 10 of 40, 30 of 45 and 40 of 45.
    static const EscapePlan plan{
        .points = {{"northPoint", 1}},
        .waves =
            {
                // sum, run, pause, delay, library group, row
                {G{40, 40, 0, 0, 1, RI(1, 4)}},
                {G{40, 10, 0, 0, 1, RI(2, 5)}},
                {G{40, 40, 0, 0, 1, RI(3, 6)}},
                {G{45, 30, 0, 0, 1, RI(4, 8)}},
                {G{45, 40, 0, 0, 1, RI(5, 9)}},
                {G{50, 50, 0, 0, 1, RI(6, 11)}},
                {G{55, 55, 0, 0, 1, RI(7, 13)}},
                {G{60, 60, 0, 0, 1, RI(10, 14)}},
                {G{65, 65, 0, 0, 1, RI(12, 15)}},
                {G{65, 65, 0, 0, 1, RI(14, 17)}},
            },
        .limit = 15,
        .gold = 3000,
        .dropRate = 0.3,
        .towerSites = {{-13.04, -15.6, 40.15}, {13.04, -15.6, 40.15}},
    };
    return plan;
}

acdemy_1r_tro::acdemy_1r_tro(Game& game) : EscapeLevel(game, kPath, 2, Plan()) {
    m_playerPos = {0, -17.71, 38};
    // The crystal goes far below the map, at y -1700 where the challenge on the same map has -17,
    // so PlaceCrystal stays an ordinary step of Init.
    m_crystalPos = {0, -1700, 53};
}

void acdemy_1r_tro::Init() {
    LevelScriptTable::Init();
    BuildRoutes();
    ShowEscapeCounter();
    TakeCurrent();
    PlaceCamera();
    PlacePlayer();
    PlaceCrystal();
    SetTowerBudget();
    BuildTowers();
    ResetWaves();
    // Comes after ResetWaves, so that the reset cannot undo it.
    if (game().global().g_unlockNum == 2) m_waveMgr.m_bBeginWindow = true;
    StartMusic();
    StartTip();
}

void acdemy_1r_tro::Update() {
    LevelScriptTable::Update();
    UpdateSequence();
    AdvanceTimer();
    UpdateWaves();
    UpdateTowers();
}

}  // namespace ck::scripts::levels
