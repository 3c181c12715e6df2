/*
 * Sets up and runs one challenge level on a map with a single spawn point. Plan() holds the
 * numbers as data, and the constructor hands them to ChallengeLevel and sets the places of the
 * player and the crystal. Init() then builds the level in a fixed order, and each Update() call
 * moves the timer, the waves and the towers on, in that order.
 */
#include "logic/scripts/levels/acdemy_1r_chl.h"

namespace ck::scripts::levels {

const ChallengePlan& acdemy_1r_chl::Plan() {
    using B = ChallengePlan::Block;
    // The blocks grow harder in step: limit climbs 6, 9, 12, 15, 15 while interval falls 7, 6, 5,
    // 4, 4. Their groups add up to 2 + 4 + 4 + 6 + 2 = 18, so a change to one block's groups also
    // changes that total. The third and fourth blocks give no start value of their own.
    static const ChallengePlan plan{
        .points = {{"northPoint", 1, {Fix(1), Fix(0), Fix(0), Fix(0)}}},
        .fullSum = RI(18, 22),
        .pioneer1 = RF(0.1, 0.3),
        .blocks =
            {
                B{.groups = 2, .mincount = 5, .maxcount = 10, .maxlevel = 2, .start = Fix(1.5), .startOffset = 0,
                  .step = Fix(0), .below = 0, .above = 0, .limit = Fix(6), .interval = Fix(7)},
                B{.groups = 4, .mincount = 5, .maxcount = 12, .maxlevel = 3, .start = Fix(2), .startOffset = 0,
                  .step = Fix(0.15), .below = 0, .above = 0, .limit = Fix(9), .interval = Fix(6)},
                B{.groups = 4, .mincount = 6, .maxcount = 13, .maxlevel = 4, .start = std::nullopt, .startOffset = 0,
                  .step = Fix(0.2), .below = 0, .above = 0, .limit = Fix(12), .interval = Fix(5)},
                B{.groups = 6, .mincount = 7, .maxcount = 15, .maxlevel = 4, .start = std::nullopt, .startOffset = 0,
                  .step = Fix(0.15), .below = 0, .above = 0, .limit = Fix(15), .interval = Fix(4)},
                B{.groups = 2, .mincount = 7, .maxcount = 15, .maxlevel = 5, .start = RF(3.2, 3.5), .startOffset = 0,
                  .step = RF(0.05, 0.25), .below = 0, .above = 0, .limit = Fix(15), .interval = Fix(4)},
            },
        .gold = 2000,
        .dropRate = 0.35,
    };
    return plan;
}

acdemy_1r_chl::acdemy_1r_chl(Game& game) : ChallengeLevel(game, kPath, 2, Plan()) {
    m_playerPos = {2, -17.71, 10};
    m_crystalPos = {0, -17, 53};
}

void acdemy_1r_chl::Init() {
    // The qualified call goes straight to the root table's Init, so ChallengeLevel's own Init does
    // not run and the steps below stand in for it.
    LevelScriptTable::Init();
    BuildRoutes();
    TakeCurrent();
    PlaceCamera();
    PlacePlayer();
    PlaceCrystal();
    SetTowerBudget();
    BuildTowers();
    StartMusic();
    ResetChallenge();
}

void acdemy_1r_chl::Update() {
    LevelScriptTable::Update();
    AdvanceTimer();
    UpdateWaves();
    UpdateTowers();
}

void acdemy_1r_chl::FillTowerSites(std::vector<Vector3>& dt_pos) { dt_pos = {{-13.04, -15.6, 40.15}, {13.04, -15.6, 40.15}}; }

}  // namespace ck::scripts::levels
