/*
 * Holds the numbers of a challenge level on the day town and runs it through steps inherited from
 * ChallengeLevel. The constructor hands the plan to the base and sets the player and crystal
 * places. Init then builds the level in a fixed order and Update advances it once per call, the
 * ambience last. The tower sites come from TownDay, so the challenge stands on the same places as
 * the other users of that table.
 */
#include "logic/scripts/levels/town_2r_chl.h"

#include "logic/scripts/levels/town_2r_1.h"

namespace ck::scripts::levels {

const ChallengePlan& town_2r_chl::Plan() {
    using B = ChallengePlan::Block;
    // The five blocks add up to 2 + 3 + 4 + 6 + 2 = 17 groups. A change to any groups count
    // changes that total.
    static const ChallengePlan plan{
        .points = {{"northPoint", 1, {Fix(1), Fix(0), Fix(0), Fix(0)}},
                   {"southPoint", 5, {Fix(1), Fix(0), Fix(0), Fix(0)}}},
        .fullSum = RI(19, 23),
        .pioneer1 = Fix(0.1),
        .blocks =
            {
                B{.groups = 2, .mincount = 5, .maxcount = 10, .maxlevel = 2, .start = Fix(1.5), .startOffset = 0,
                  .step = Fix(0.15), .below = 0, .above = 0, .limit = Fix(10), .interval = Fix(7)},
                B{.groups = 3, .mincount = 4, .maxcount = 11, .maxlevel = 3, .start = std::nullopt, .startOffset = 0,
                  .step = Fix(0.2), .below = 0.3, .above = 0.3, .limit = Fix(11), .interval = Fix(6)},
                B{.groups = 4, .mincount = 5, .maxcount = 6, .maxlevel = 3, .start = std::nullopt, .startOffset = 0,
                  .step = Fix(0.2), .below = 0.4, .above = 0.4, .limit = Fix(12), .interval = Fix(5)},
                B{.groups = 6, .mincount = 6, .maxcount = 13, .maxlevel = 4, .start = std::nullopt, .startOffset = 0,
                  .step = Fix(0.15), .below = 0.5, .above = 0.5, .limit = Fix(15), .interval = Fix(4)},
                B{.groups = 2, .mincount = 6, .maxcount = 14, .maxlevel = 5, .start = RF(3.2, 3.6), .startOffset = 0,
                  .step = RF(0.05, 0.25), .below = 0.2, .above = 0.3, .limit = Fix(15), .interval = Fix(4)},
            },
        .gold = 4000,
        .dropRate = 0.3,
    };
    // The plan is a function-local static, built on the first call and kept until the program
    // ends, so the reference stays valid for the base class.
    return plan;
}

town_2r_chl::town_2r_chl(Game& game) : ChallengeLevel(game, kPath, 3, Plan()) {
    m_playerPos = TownDay::kPlayerPos;
    m_crystalPos = TownDay::kCrystalPos;
}

void town_2r_chl::Init() {
    // The qualified call goes straight to LevelScriptTable, past any Init in between, which is why
    // every further step is spelled out below.
    LevelScriptTable::Init();
    BuildRoutes();
    TakeCurrent();
    PlaceCamera();
    PlacePlayer();
    PlaceCrystal();
    SetTowerBudget();
    BuildTowers();
    ResetChallenge();
    StartMusic();
}

void town_2r_chl::Update() {
    LevelScriptTable::Update();
    AdvanceTimer();
    UpdateWaves();
    UpdatePortals();
    UpdateTowers();
    UpdateAmbience();
}

void town_2r_chl::FillTowerSites(std::vector<Vector3>& dt_pos) {
    // assign replaces what the vector held, so a repeated call leaves one set of sites and not a
    // doubled one.
    dt_pos.assign(TownDay::TowerSites().begin(), TownDay::TowerSites().end());
}

}  // namespace ck::scripts::levels
