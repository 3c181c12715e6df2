/*
 * Describes the night town's challenge mostly as ranges to draw from instead of fixed enemy rows,
 * and fixes the order in which the level starts and runs. The constructor hands over the plan and
 * the two start positions, Init then builds the scene step by step, and Update moves towers and
 * ambience before the timer and the waves.
 */
#include "logic/scripts/levels/town_night_chl.h"

#include "host/host.h"
#include "logic/core/game.h"

namespace ck::scripts::levels {

const ChallengePlan& town_night_chl::Plan() {
    using B = ChallengePlan::Block;
    // One set of draws serves all four points, so a change here alters every one of them.
    static constexpr std::array<PlanDraw, 4> kBoss{RF(0.5, 0.6), RF(0.4, 0.8), Fix(0.1), Fix(0)};
    static const ChallengePlan plan{
        .points = {{"northPoint", 1, kBoss}, {"southPoint", 3, kBoss}, {"westPoint", 4, kBoss}, {"eastPoint", 2, kBoss}},
        .fullSum = RI(18, 20),
        .pioneer1 = Fix(0.1),
        .blocks =
            {
                B{.groups = 2, .mincount = 4, .maxcount = 11, .maxlevel = 2, .start = Fix(1.8), .startOffset = 0,
                  .step = Fix(0.1), .below = 0.3, .above = 0.3, .limit = RI(6, 9), .interval = RI(6, 9)},
                B{.groups = 3, .mincount = 5, .maxcount = 12, .maxlevel = 3, .start = std::nullopt, .startOffset = 0,
                  .step = Fix(0.25), .below = 0.4, .above = 0.4, .limit = RI(8, 12), .interval = RI(6, 9)},
                B{.groups = 4, .mincount = 6, .maxcount = 13, .maxlevel = 4, .start = std::nullopt, .startOffset = 0,
                  .step = Fix(0.2), .below = 0.5, .above = 0.5, .limit = RI(10, 15), .interval = RI(5, 8)},
                B{.groups = 2, .mincount = 6, .maxcount = 14, .maxlevel = 5, .start = RF(0.01, 0.33), .startOffset = 3.55,
                  .step = RF(0.1, 0.3), .below = 0.2, .above = 0.2, .limit = RI(11, 13), .interval = RI(4, 7)},
            },
        .gold = 8500,
        .dropRate = 0.3,
    };
    return plan;
}

town_night_chl::town_night_chl(Game& game) : ChallengeLevel(game, kPath, 5, Plan()) {
    m_playerPos = {-3.36, 2.87, -3.11};
    m_crystalPos = {-3.26, 1.2, -0.68};
}

// The challenge is reset only after towers, player and crystal have been set up, and the music
// starts last.
void town_night_chl::Init() {
    LevelScriptTable::Init();
    BuildRoutes();
    SetTowerBudget();
    BuildTowers();
    PlaceCamera();
    m_entMgr = &host().global().GetEntityManager();
    PlacePlayer();
    PlaceCrystal();
    ResetChallenge();
    StartMusic();
}

void town_night_chl::Update() {
    LevelScriptTable::Update();
    UpdateTowers();
    UpdateAmbience();
    AdvanceTimer();
    UpdateWaves();
}

void town_night_chl::FillTowerSites(std::vector<Vector3>& dt_pos) {
    // The assignment replaces the whole list passed in, so a second call still leaves four sites
    // and not eight.
    dt_pos = {{-3.73, 3.53, -21.02}, {-3.91, 3.53, 19.6}, {-48.94, 2.45, 6.67}, {45.04, 2.27, 6.52}};
}

}  // namespace ck::scripts::levels
